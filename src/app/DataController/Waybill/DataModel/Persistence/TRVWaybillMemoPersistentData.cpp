#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"

#include <QHash>
#include <QMutex>

namespace {

// Every row a list shows asks for its waybill's memo. The memos are few and
// change only when the member writes one, so they are read in one statement
// and kept while nothing is written to their file: a screenful of rows costs
// no statement of its own.
struct KeptMemos
{
    QMutex lock;
    const TRVDatabase* database = nullptr; // the file they were read from
    quint64 changes = 0;                   // its change count before they were read
    QHash<QString, QString> memos;         // by number, the number's first row
};

KeptMemos& keptMemos()
{
    static KeptMemos kept;
    return kept;
}

} // namespace

bool TRVWaybillMemoPersistentData::update()
{
    return TRVWaybillNumberClause::upsert(
        *this, [](TRVWaybillMemoPersistentData& row, const TRVWaybillMemoPersistentData& record) {
            row.setMemo(record.memo());
        });
}

std::optional<QString> TRVWaybillMemoPersistentData::waybillMemoByWaybillID(const QString& waybillID)
{
    const TRVDatabase& database = TRVPersistentHelper::databaseFor({}, databaseName());
    KeptMemos& kept = keptMemos();
    // The count first, then the rows: a write in between makes them read again next time.
    const quint64 changes = database.changeCount();
    {
        QMutexLocker locker(&kept.lock);
        if (kept.database == &database && kept.changes == changes) {
            const auto found = kept.memos.constFind(waybillID);
            return found == kept.memos.cend() ? std::nullopt : std::optional<QString>(*found);
        }
    }
    // Read without holding the memos' lock: a thread that holds the file's lock may want it.
    const std::optional<QList<TRVWaybillMemoPersistentData>> rows =
        readBySQL(TRVSqlClause(QStringLiteral("order by id")));
    if (!rows)
        return std::nullopt;
    QHash<QString, QString> memos;
    // A number's first row holds its memo, as the lookup by number found it.
    for (const TRVWaybillMemoPersistentData& row : *rows) {
        if (!memos.contains(row.waybillID()))
            memos.insert(row.waybillID(), row.memo());
    }
    const auto found = memos.constFind(waybillID);
    const std::optional<QString> memo = found == memos.cend() ? std::nullopt : std::optional<QString>(*found);
    QMutexLocker locker(&kept.lock);
    kept.database = &database;
    kept.changes = changes;
    kept.memos = std::move(memos);
    return memo;
}
