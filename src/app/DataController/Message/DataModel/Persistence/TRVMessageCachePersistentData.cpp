/*
 * Maps the facade's message types to the server types stored in the rows, and builds the clauses
 * that find or delete those rows. Every lookup by type passes through serverType first, so a type
 * outside 1 to 4 never reaches the database. Values are bound by name, not written into the
 * statement.
 */
#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"

#include "DataController/Common/TRVRowByKey.h"
#include "Persistence/TRVMemberCaches.h"

#include <QStringList>

namespace {

TRVSqlClause typeClause(const QString& serverType)
{
    return TRVSqlClause(QStringLiteral("where notificationType == :type"), {{QStringLiteral("type"), serverType}});
}

} // namespace

std::optional<QString> TRVMessageCachePersistentData::serverType(int type)
{
    // The two numberings are one apart: 1 gives "0" and 4 gives "3", while 0 and 5 give none.
    if (type < 1 || type > 4)
        return std::nullopt;
    return QString::number(type - 1);
}

QList<TRVMessageCachePersistentData> TRVMessageCachePersistentData::getCacheWithType(int type)
{
    const std::optional<QString> server = serverType(type);
    return server ? findBySQL(typeClause(*server)) : QList<TRVMessageCachePersistentData>();
}

std::optional<TRVSqlClause> TRVMessageCachePersistentData::cacheClauseWithType(int type)
{
    const std::optional<QString> server = serverType(type);
    if (!server)
        return std::nullopt;
    return typeClause(*server);
}

bool TRVMessageCachePersistentData::removeCacheWithType(int type)
{
    const std::optional<TRVSqlClause> rows = cacheClauseWithType(type);
    return !rows || deleteObjectBySQL(*rows);
}

// Ids come from the server's answer: each is bound, so an id holding a quote
// only ever matches itself.
bool TRVMessageCachePersistentData::removeCacheWithIDs(const QVariant& ids)
{
    if (ids.typeId() != QMetaType::QVariantList && ids.typeId() != QMetaType::QStringList)
        return true;
    QStringList tests;
    QVariantMap values;
    for (const QVariant& id : ids.toList()) {
        if (id.typeId() != QMetaType::QString || id.toString().isEmpty())
            continue;
        // Numbered by the tests accepted so far, not by list position, so skipped entries leave no
        // gap. The ids "a", "" and "b" give "where messageID == :id0 or messageID == :id1".
        const QString name = QStringLiteral("id%1").arg(tests.size());
        tests << QStringLiteral("messageID == :%1").arg(name);
        values.insert(name, id.toString());
    }
    // Without a test the clause would be a bare "where", which is not valid SQL.
    if (tests.isEmpty())
        return true;
    return deleteObjectBySQL(TRVSqlClause(QStringLiteral("where ") + tests.join(QStringLiteral(" or ")), values));
}

bool TRVMessageCachePersistentData::update()
{
    return saveAsRowOfKey(*this, "messageID", messageID());
}

bool TRVMessageCachePersistentData::rowsAvailable()
{
    return TRVMemberCaches::available();
}
