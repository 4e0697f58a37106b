/*
 * Reads and deletes cached order rows through SQL clauses and stores single orders. The list-kind
 * methods share one clause that pins both kind and current region, so a read and a delete of the
 * same kind cover the same rows. Deletion by number and storing go by the order number alone.
 */
#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"

#include "Persistence/TRVMemberCaches.h"
#include "Persistence/TRVPersistentManager.h"

namespace {

bool isListKind(int orderType)
{
    return orderType == 1 || orderType == 2;
}

// The rows of one list kind under the current region code.
TRVSqlClause kindClause(int orderType)
{
    return TRVSqlClause(QStringLiteral("where orderType = :orderType and regionCode = :regionCode"),
                        {{QStringLiteral("orderType"), QString::number(orderType)},
                         {QStringLiteral("regionCode"), TRVMyOrderPersistentData::currentRegionCode()}});
}

} // namespace

QString TRVMyOrderPersistentData::currentRegionCode()
{
    return QString::number(TRVPersistentManager::getInstance().m_regionType());
}

std::optional<QList<TRVMyOrderPersistentData>> TRVMyOrderPersistentData::findCacheOrderWithType(int orderType)
{
    if (!isListKind(orderType))
        return std::nullopt;
    return findBySQL(kindClause(orderType));
}

std::optional<TRVSqlClause> TRVMyOrderPersistentData::cacheClauseWithType(int orderType)
{
    if (!isListKind(orderType))
        return std::nullopt;
    return kindClause(orderType);
}

bool TRVMyOrderPersistentData::deleteCacheOrderWithType(int orderType)
{
    const std::optional<TRVSqlClause> rows = cacheClauseWithType(orderType);
    return rows && deleteObjectBySQL(*rows);
}

bool TRVMyOrderPersistentData::deleteCacheOrderWithIDs(const QStringList& orderIDs)
{
    QStringList tests;
    QVariantMap values;
    for (const QString& orderID : orderIDs) {
        if (orderID.isEmpty())
            continue;
        // Numbering by accepted tests, not by list position, keeps the names unique and without
        // gaps: the numbers A, empty, B bind order0 = A and order1 = B.
        const QString name = QStringLiteral("order%1").arg(tests.size());
        tests << QStringLiteral("orderID == :%1").arg(name);
        values.insert(name, orderID);
    }
    // Without this the clause would be a bare "where" with no test behind it.
    if (tests.isEmpty())
        return true;
    return deleteObjectBySQL(TRVSqlClause(QStringLiteral("where ") + tests.join(QStringLiteral(" or ")), values));
}

bool TRVMyOrderPersistentData::update()
{
    if (m_orderID.isEmpty())
        return false;
    // The lookup ignores kind and region, so an order that moves from list 2 to list 1 changes its
    // row instead of gaining a second one.
    std::optional<TRVMyOrderPersistentData> row = findFirstBySQL(
        TRVSqlClause(QStringLiteral("where orderID = :orderID"), {{QStringLiteral("orderID"), m_orderID}}));
    if (!row)
        return save();
    // The stored row keeps its id, and so its place among the cached orders.
    const qint64 id = row->pk();
    *row = *this;
    // The assignment replaces the whole row, so the id read before it has to be put back before
    // saving.
    row->setPk(id);
    row->setRegionCode(currentRegionCode());
    return row->save();
}

bool TRVMyOrderPersistentData::rowsAvailable()
{
    return TRVMemberCaches::available();
}
