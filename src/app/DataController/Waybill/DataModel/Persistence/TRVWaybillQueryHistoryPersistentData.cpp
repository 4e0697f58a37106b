#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"

#include <algorithm>
#include <vector>

bool TRVWaybillQueryHistoryPersistentData::update()
{
    return TRVWaybillNumberClause::upsert(
        *this, [](TRVWaybillQueryHistoryPersistentData& row, const TRVWaybillQueryHistoryPersistentData& record) {
            row.setDatetime(record.datetime());
        });
}

bool TRVWaybillQueryHistoryPersistentData::recordAnswer(const QString& waybillID, const QDateTime& when)
{
    TRVWaybillQueryHistoryPersistentData row;
    row.setWaybillID(waybillID);
    row.setDatetime(when.toString(dateTimeFormat()));
    return row.update();
}

bool TRVWaybillQueryHistoryPersistentData::deleteWaybillQueryHistoryWithIDs(const QStringList& waybillIDs)
{
    const std::optional<TRVSqlClause> clause = TRVWaybillNumberClause::anyOf(waybillIDs);
    return !clause || deleteObjectBySQL(*clause);
}

QList<TRVWaybillQueryHistoryPersistentData> TRVWaybillQueryHistoryPersistentData::newestFirst()
{
    struct Dated
    {
        QDateTime time;
        TRVWaybillQueryHistoryPersistentData row;
    };
    std::vector<Dated> dated;
    QList<TRVWaybillQueryHistoryPersistentData> stored = findBySQL();
    for (TRVWaybillQueryHistoryPersistentData& row : stored)
        dated.push_back({QDateTime::fromString(row.datetime(), dateTimeFormat()), std::move(row)});
    std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
        if (a.time.isValid() != b.time.isValid())
            return a.time.isValid();
        return a.time > b.time;
    });
    QList<TRVWaybillQueryHistoryPersistentData> rows;
    for (Dated& d : dated)
        rows.append(std::move(d.row));
    return rows;
}
