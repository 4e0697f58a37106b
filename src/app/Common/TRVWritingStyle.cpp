/*
 * Asks the persistent manager for the region type on each call and keeps no copy here.
 */
#include "Common/TRVWritingStyle.h"

#include "Persistence/TRVPersistentManager.h"

TRVWritingStyle TRVRegionWritingStyle()
{
    // Region type 2 is overseas.
    return TRVPersistentManager::getInstance().m_regionType() == 2 ? TRVWritingStyle::English
                                                                    : TRVWritingStyle::Chinese;
}
