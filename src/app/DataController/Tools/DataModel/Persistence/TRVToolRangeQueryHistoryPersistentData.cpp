/*
 * Keys a place query by province alone; another city overwrites the same row.
 */
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"

#include "DataController/Common/TRVRowByKey.h"

bool TRVToolRangeQueryHistoryPersistentData::update()
{
    return saveAsRowOfKey(*this, "queryProvinceID", queryProvinceID());
}
