// The tool screens' query histories, read and cleared through the settings store.
#include "Persistence/TRVPersistentManager.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData_HMT.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"

// Hands on the finder's list as it stands: which rows it holds and in what order is settled in the
// record class, so a change of sorting belongs there.
QList<TRVToolFreightQueryHistoryPersistentData> TRVPersistentManager::allFreightQueryHistoryCacheData() const
{
    return TRVToolFreightQueryHistoryPersistentData::findAllFreightQueryHistoryCacheData();
}

// This store keeps no copy of the list, unlike the provinces; each call goes back to the record
// class.
QList<TRVToolRangeQueryHistoryPersistentData> TRVPersistentManager::allRangeQueryHistoryCacheData() const
{
    return TRVToolRangeQueryHistoryPersistentData::findAllRangeQueryHistoryCacheData();
}

// Nothing here looks at the region setting: the caller picks this method or the one without the
// prefix, and the two return different list types.
QList<TRVToolFreightQueryHistoryPersistentData_HMT> TRVPersistentManager::HMT_allFreightQueryHistoryCacheData() const
{
    return TRVToolFreightQueryHistoryPersistentData_HMT::findAllFreightQueryHistoryCacheData();
}

// Uses a record class of its own, so its rows do not appear through allRangeQueryHistoryCacheData
// unless that finder reads them too.
QList<TRVToolRangeQueryHistoryPersistentData_HMT> TRVPersistentManager::HMT_allRangeQueryHistoryCacheData() const
{
    return TRVToolRangeQueryHistoryPersistentData_HMT::findAllRangeQueryHistoryCacheData();
}

void TRVPersistentManager::clearRangeCaches() const
{
    TRVToolRangeQueryHistoryPersistentData::deleteAllObject();
}

void TRVPersistentManager::clearFreightCaches() const
{
    TRVToolFreightQueryHistoryPersistentData_HMT::deleteAllObject();
}
