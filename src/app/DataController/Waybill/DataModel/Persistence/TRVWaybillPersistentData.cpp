/*
 * Reads, replaces and deletes the cached rows of the waybill lists. Reads and whole-list deletes
 * share one clause built from list kind, side and current country, while deletes by number ignore
 * the country. Writes look up the row by number, side and country, then either overwrite it or add
 * a new one.
 */
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

#include "Common/TRVDeviceInfo.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"
#include "Persistence/TRVMemberCaches.h"

namespace {

QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Values other than 1 fall to "0", so kind 7 selects the undelivered list. Deletes must therefore
// check their arguments first.
TRVSqlClause partition(int kind, int side)
{
    return TRVSqlClause(QStringLiteral("where isSigned == :isSigned and isSendOut == :isSendOut"
                                       " and countryCode == :countryCode"),
                        {{QStringLiteral("isSigned"), flagText(kind == 1)},
                         {QStringLiteral("isSendOut"), flagText(side == 1)},
                         {QStringLiteral("countryCode"), TRVWaybillPersistentData::currentCountryCode()}});
}

} // namespace

// Asked anew on each call, so after a change of country reads and writes turn to that country's
// rows at once.
QString TRVWaybillPersistentData::currentCountryCode()
{
    return TRVDeviceInfo::getCountryCode().value_or(QString(QLatin1String("")));
}

QList<TRVWaybillPersistentData> TRVWaybillPersistentData::findCacheWaybillWithType(int kind, int side)
{
    return findBySQL(partition(kind, side));
}

std::optional<TRVPagedIDs> TRVWaybillPersistentData::findCacheRowIDsWithType(int kind, int side,
                                                                                const QStringList& leftOut)
{
    TRVSqlClause clause = partition(kind, side);
    // "not in" gives NULL for a row without a number, which would drop it, hence the "is null"
    // test. The parentheses keep the "or" from undoing the partition tests.
    if (!leftOut.isEmpty())
        clause.text += QStringLiteral(" and (waybillID is null or waybillID not in (%1))")
                           .arg(clause.bindEach(QStringLiteral("leftOut"), leftOut));
    return pagedIDsBySQL(clause);
}

std::optional<TRVSqlClause> TRVWaybillPersistentData::cacheClauseWithType(int kind, int side)
{
    // The cast turns negatives into large numbers, so -1 fails the same single comparison as 2.
    if (static_cast<unsigned>(kind) > 1 || static_cast<unsigned>(side) > 1)
        return std::nullopt;
    return partition(kind, side);
}

bool TRVWaybillPersistentData::deleteCacheWaybillWithType(int kind, int side)
{
    const std::optional<TRVSqlClause> rows = cacheClauseWithType(kind, side);
    return rows && deleteObjectBySQL(*rows);
}

bool TRVWaybillPersistentData::deleteCacheWaybillWithIDs(const QStringList& waybillIDs)
{
    const std::optional<TRVSqlClause> clause = TRVWaybillNumberClause::anyOf(waybillIDs);
    // No clause means no number to delete, which counts as success without running a statement.
    return !clause || deleteObjectBySQL(*clause);
}

bool TRVWaybillPersistentData::deleteCacheWaybillWithIDs(const QStringList& waybillIDs, int side)
{
    if (static_cast<unsigned>(side) > 1)
        return false;
    QStringList numbers = waybillIDs;
    // QString() compares equal to empty text as well, so null and empty numbers both go.
    numbers.removeAll(QString());
    if (numbers.isEmpty())
        return true;
    TRVSqlClause clause(QStringLiteral("where isSendOut == :isSendOut"),
                        {{QStringLiteral("isSendOut"), flagText(side == 1)}});
    clause.text += QStringLiteral(" and waybillID in (%1)").arg(clause.bindEach(QStringLiteral("id"), numbers));
    return deleteObjectBySQL(clause);
}

bool TRVWaybillPersistentData::update()
{
    if (m_waybillID.isEmpty())
        return false;
    const QString country = currentCountryCode();
    const QString side = flagText(m_isSendOut == u"1");
    std::optional<TRVWaybillPersistentData> row = findFirstBySQL(TRVSqlClause(
        QStringLiteral("where waybillID == :waybillID and isSendOut == :isSendOut and countryCode == :countryCode"),
        {{QStringLiteral("waybillID"), m_waybillID},
         {QStringLiteral("isSendOut"), side},
         {QStringLiteral("countryCode"), country}}));
    // Nothing is derived on this path, so the record must already carry its own list kind, side
    // and country.
    if (!row)
        return save();
#define TRV_WAYBILL_CACHE_CARRY(field, setter) row->setter(m_##field);
    // This copies every column, empty ones included, and also this record's own isSigned,
    // isSendOut and countryCode. The three setters that follow must stay after it to replace
    // those: status "4" with isSigned "0" is saved as "1".
    TRV_WAYBILL_CACHE_COLUMNS(TRV_WAYBILL_CACHE_CARRY)
#undef TRV_WAYBILL_CACHE_CARRY
    row->setIsSigned(flagText(m_waybillStatus == u"4"));
    row->setIsSendOut(side);
    row->setCountryCode(country);
    return row->save();
}

bool TRVWaybillPersistentData::rowsAvailable()
{
    return TRVMemberCaches::available();
}
