// The waybill tables the settings store reads for the screens: the query
// history and the memos.
#include "Persistence/TRVPersistentManager.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"

// A method despite its prefix: each call asks the record class again, so a loop should hold on to
// the result.
QList<TRVWaybillQueryHistoryPersistentData> TRVPersistentManager::m_queryWaybillHistoryArray() const
{
    return TRVWaybillQueryHistoryPersistentData::newestFirst();
}

void TRVPersistentManager::clearQueryWaybillHistoryCaches() const
{
    TRVWaybillQueryHistoryPersistentData::deleteAllObject();
}

std::optional<QString> TRVPersistentManager::waybillMemoByWaybillID(const std::optional<QString>& waybillID) const
{
    // A missing or empty number answers none without asking the table. The test for a missing one
    // must come first, since an empty optional may not be looked into.
    if (!waybillID || waybillID->isEmpty())
        return std::nullopt;
    return TRVWaybillMemoPersistentData::waybillMemoByWaybillID(*waybillID);
}

void TRVPersistentManager::clearWaybillListCaches() const
{
    TRVWaybillPersistentData::deleteAllObject();
}
