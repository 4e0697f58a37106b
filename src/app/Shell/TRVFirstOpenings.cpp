#include "Shell/TRVFirstOpenings.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include "Resources.h"

void TRVPrepareFirstOpenings()
{
    // The copy first: it is the one a screen would wait for.
    TRVRegionPersistentData::prepareWorkingCopy();
    platform::Resources::prepareDrawingReader();
}
