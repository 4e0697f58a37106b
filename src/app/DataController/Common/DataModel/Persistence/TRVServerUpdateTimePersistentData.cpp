/*
 * Keeps one update time per kind, replacing a kind's row by deleting it and saving a new one.
 */
#include "DataController/Common/DataModel/Persistence/TRVServerUpdateTimePersistentData.h"

#include "Persistence/TRVServerCaches.h"

namespace {

TRVSqlClause ofKindClause(const QString& kind)
{
    return TRVSqlClause(QStringLiteral("where kind = :kind"), {{QStringLiteral("kind"), kind}});
}

} // namespace

bool TRVServerUpdateTimePersistentData::rowsAvailable()
{
    return TRVServerCaches::available();
}

std::optional<QString> TRVServerUpdateTimePersistentData::timeOf(const QString& kind)
{
    const std::optional<TRVServerUpdateTimePersistentData> row = findFirstBySQL(ofKindClause(kind));
    if (!row || row->time().isEmpty())
        return std::nullopt;
    return row->time();
}

bool TRVServerUpdateTimePersistentData::store(const QString& kind, const QString& time)
{
    // Tested before availability, so an empty time counts as success even while the rows are
    // closed.
    if (time.isEmpty())
        return true;
    if (!rowsAvailable())
        return false;
    // Delete and save share one transaction, so a failed save does not lose the time stored
    // before.
    return inTransaction([&] {
        if (!deleteObjectBySQL(ofKindClause(kind)))
            return false;
        TRVServerUpdateTimePersistentData row;
        row.setKind(kind);
        row.setTime(time);
        return row.save();
    });
}

bool TRVServerUpdateTimePersistentData::forget(const QString& kind)
{
    // While the rows are closed, nothing is deleted and the call still succeeds.
    return !rowsAvailable() || deleteObjectBySQL(ofKindClause(kind));
}
