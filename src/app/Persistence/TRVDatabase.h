#pragma once

#include <QHash>
#include <QMutex>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <optional>

// One SQLite file, reached through QtSql.
//
// Every thread gets a connection of its own (QtSql connections must stay on
// the thread that made them). Other threads open it for an operation and close
// it when the operation ends; the main thread keeps the connections to the few
// files it used last open between operations, and opens a new one when the path
// names another file than the one it opened (a copy renamed over it).
// Statements take named parameters (":name"); every value is bound, never
// pasted into the SQL text. One recursive lock per file serialises the
// statements and transactions of all threads on that file.
class TRVDatabase
{
public:
    using Row = QVariantMap; // column name -> value; NULL is a null QVariant
    using Rows = QList<Row>;

    // The database object of a file; one per path for the life of the process.
    static TRVDatabase& at(const QString& filePath);

    TRVDatabase(const TRVDatabase&) = delete;
    TRVDatabase& operator=(const TRVDatabase&) = delete;

    const QString& path() const { return m_path; }

    // Runs a statement that answers rows; none when it cannot run.
    std::optional<Rows> query(const QString& sql, const QVariantMap& parameters = {});
    // Runs a statement that changes the file; false when it cannot run. On
    // success `insertedId` (when given) receives the row id of an insert.
    bool update(const QString& sql, const QVariantMap& parameters = {}, qint64* insertedId = nullptr);
    // Runs `block` inside one transaction: it commits when the block answers
    // true and rolls every change back otherwise. Transactions nest.
    bool inTransaction(const std::function<bool()>& block);

    // Why the most recent failed statement on this file failed (any thread).
    QString lastError() const;
    // Grows with every statement on this file that fails (any thread), so that
    // an operation holding a Session can tell whether one of its statements
    // failed, also one whose caller did not pass the failure on.
    quint64 failureCount() const { return m_failures.load(std::memory_order_acquire); }

    // Grows with every statement run through update() on this file (any
    // thread, failed ones included), and when the main thread finds another
    // file renamed over it, so that a value read from the file can be kept
    // while the count stays the same: read the count first, then the file.
    quint64 changeCount() const { return m_changes.load(std::memory_order_acquire); }

    // A count read from the file (rows of a clause, say) with the count of
    // changes read before it, so that it serves until the file is written.
    struct KeptCount
    {
        quint64 changes = 0;
        qint64 rows = 0;
    };
    // The count kept under the key while nothing was written since it was read; none otherwise.
    std::optional<KeptCount> keptCount(const QString& key) const;
    void keepCount(const QString& key, KeptCount count);

    // What a read of a few rows answered (a window of a list: its row ids, its
    // rows), kept as a count is, with the count of changes read before the
    // statement: the same read is answered from it until the file is written.
    std::optional<QVariant> keptAnswer(const QString& key) const;
    void keepAnswer(const QString& key, quint64 changes, const QVariant& answer);

    // Test seam: every statement for which `fails` answers true fails as if
    // SQLite had refused it, so that failure paths can be shown. Empty: none.
    static void setStatementFault(std::function<bool(const QString& sql)> fails);

    // Where a file stands on disk; zero for a file that is not there.
    struct FileIdentity
    {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    // Whether markLayoutChecked(key) was called on the same file while its
    // tables' layout stayed as it is now (SQLite counts every change to it:
    // a table created, altered or dropped, through any connection). Lets a
    // caller check a table's columns once rather than before every statement.
    // A mark made inside a transaction is not kept: it could be rolled back.
    bool isLayoutChecked(const QString& key);
    void markLayoutChecked(const QString& key);

    // Holds the file's lock and this thread's connection open for its lifetime,
    // so that the statements of one operation share one connection. Its reads
    // (until a write) share one read transaction: they see one state of the
    // file, and SQLite locks and checks the file once for them.
    class Session
    {
    public:
        explicit Session(TRVDatabase& database);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        bool isOpen() const { return m_open; }

    private:
        TRVDatabase& m_database;
        bool m_open = false;
    };

private:
    explicit TRVDatabase(QString path);

    // The file and its layout counter, read on this thread's connection.
    struct LayoutStamp
    {
        FileIdentity file;
        qint64 version = 0;
        bool operator==(const LayoutStamp&) const = default;
    };

    bool open();
    void close();
    void beginReading();
    void endReading();
    FileIdentity fileIdentity() const;
    std::optional<LayoutStamp> layoutStamp();
    QString connectionName() const;
    void setLastError(const QString& error);
    bool injectedFault(const QString& sql);

    QString m_path;
    QString m_connectionPrefix;
    mutable QRecursiveMutex m_lock;
    QString m_lastError;
    std::atomic<quint64> m_changes{0};
    std::atomic<quint64> m_failures{0};
    QHash<QString, LayoutStamp> m_checkedLayouts; // guarded by m_lock
    // Apart from the file's lock, which a long write on another thread holds.
    mutable QMutex m_keptLock;
    QHash<QString, KeptCount> m_keptCounts; // guarded by m_keptLock
    struct KeptAnswer
    {
        quint64 changes = 0;
        QVariant answer;
    };
    QHash<QString, KeptAnswer> m_keptAnswers; // guarded by m_keptLock
};
