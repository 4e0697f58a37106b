#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"

bool TRVWaybillMemoPersistentData::update()
{
    return TRVWaybillNumberClause::upsert(
        *this, [](TRVWaybillMemoPersistentData& row, const TRVWaybillMemoPersistentData& record) {
            row.setMemo(record.memo());
        });
}

std::optional<QString> TRVWaybillMemoPersistentData::waybillMemoByWaybillID(const QString& waybillID)
{
    const std::optional<TRVWaybillMemoPersistentData> row =
        findFirstBySQL(TRVWaybillNumberClause::equalTo(waybillID));
    if (!row)
        return std::nullopt;
    return row->memo();
}
