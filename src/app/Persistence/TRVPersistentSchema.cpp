#include "Persistence/TRVPersistentSchema.h"

#include "Persistence/TRVDataBaseHelper.h"
#include "Persistence/TRVDatabase.h"

#include <algorithm>
#include <array>

namespace {

// Step 1: the waybill list cache keeps a waybill once in each list it belongs
// to (received or sent, in the country chosen) rather than once in all of
// them. Files before it hold at most one row per number, which the new key
// takes as it stands; the newest row of a key stays should there be more.
bool keyWaybillRowsByList(TRVDatabase& database)
{
    const QString table = QStringLiteral("TRVWaybillPersistentData");
    const QStringList key{QStringLiteral("waybillID"), QStringLiteral("isSendOut"), QStringLiteral("countryCode")};
    const std::optional<TRVColumns> columns = TRVDataBaseHelper(database, table).tableColumns();
    if (!columns)
        return false;
    // A table not made yet is made with its key.
    if (columns->isEmpty())
        return true;
    for (const QString& column : key) {
        const bool stored = std::any_of(columns->begin(), columns->end(),
                                        [&](const TRVColumn& known) { return known.name == column; });
        // A table of another layout is rebuilt with its key at its set-up.
        if (!stored)
            return true;
    }
    const QString quotedTable = TRVDataBaseHelper::quoted(table);
    if (!database.update(QStringLiteral("DELETE FROM %1 WHERE id NOT IN (SELECT max(id) FROM %1 GROUP BY "
                                        "waybillID, isSendOut, countryCode)")
                             .arg(quotedTable)))
        return false;
    return TRVDataBaseHelper(database, table).createUniqueIndex(key);
}

using Step = bool (*)(TRVDatabase&);
constexpr std::array<Step, 1> kSteps{&keyWaybillRowsByList};

} // namespace

int TRVPersistentSchema::currentVersion()
{
    return int(kSteps.size());
}

int TRVPersistentSchema::versionOf(TRVDatabase& database)
{
    const std::optional<TRVDatabase::Rows> rows = database.query(QStringLiteral("PRAGMA user_version"));
    if (!rows || rows->isEmpty())
        return 0;
    return rows->first().value(QStringLiteral("user_version")).toInt();
}

bool TRVPersistentSchema::bringUpToDate(TRVDatabase& database)
{
    const TRVDatabase::Session session(database);
    if (!session.isOpen())
        return false;
    const int version = versionOf(database);
    if (version >= currentVersion())
        return true;
    return database.inTransaction([&] {
        for (int step = version; step < currentVersion(); ++step) {
            if (!kSteps[size_t(step)](database))
                return false;
        }
        // The version is a whole number of this program's own: nothing to bind.
        return database.update(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion()));
    });
}
