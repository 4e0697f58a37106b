#include "Persistence/TRVDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>

namespace {

// The reads a connection compiled, kept for the next time the same SQL text
// runs on it: a screen that opens again asks the same questions, and SQLite's
// compiling of a statement costs as much as reading a screenful of rows. A few
// only, the most recently used first. They go before their connection closes.
class KeptStatements
{
public:
    static constexpr qsizetype kMost = 24;

    // The compiled statement of the text, compiled now when it is not kept; null
    // when it does not compile (why, in `error`).
    QSqlQuery* take(const QString& connection, const QString& sql, QString& error)
    {
        for (qsizetype i = 0; i < m_kept.size(); ++i) {
            if (m_kept.at(i)->sql != sql)
                continue;
            if (i > 0)
                m_kept.move(i, 0);
            return &m_kept.first()->query;
        }
        auto kept = std::make_shared<Kept>(sql, QSqlDatabase::database(connection, false));
        kept->query.setForwardOnly(true);
        if (!kept->query.prepare(sql)) {
            error = kept->query.lastError().text();
            return nullptr;
        }
        m_kept.prepend(std::move(kept));
        while (m_kept.size() > kMost)
            m_kept.removeLast();
        return &m_kept.first()->query;
    }
    void clear() { m_kept.clear(); }

private:
    struct Kept
    {
        Kept(QString text, const QSqlDatabase& database) : sql(std::move(text)), query(database) {}
        QString sql;
        QSqlQuery query;
    };
    QList<std::shared_ptr<Kept>> m_kept;
};

// This thread's connection to one file: how many sessions hold it, how deep
// its transactions are nested and which file on disk it opened.
struct ThreadConnection
{
    QString name;
    int sessions = 0;
    int transactions = 0;
    // A read transaction is open for the statements of the outermost session.
    bool reading = false;
    TRVDatabase::FileIdentity file;
    // Shared by the copies of this record; the last one goes with the connection.
    std::shared_ptr<KeptStatements> statements = std::make_shared<KeptStatements>();
};

// Whether a statement only changes rows; any other (a table made, altered or
// dropped) may change what the kept reads of the file answer.
bool changesRowsOnly(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* verb : {"INSERT", "UPDATE", "DELETE", "REPLACE", "SAVEPOINT", "RELEASE", "ROLLBACK"})
        if (text.startsWith(QLatin1String(verb), Qt::CaseInsensitive))
            return true;
    return false;
}

// Runs a statement of the connection's own bookkeeping (not a caller's: its
// failure is nobody's failed statement).
bool runBookkeeping(const QString& connection, const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    return query.exec(sql);
}

QHash<QString, ThreadConnection>& threadConnections()
{
    thread_local QHash<QString, ThreadConnection> connections;
    return connections;
}

// The main thread keeps its connections to the files it used last open between
// sessions: opening a file (and SQLite reading its tables' layout) costs more
// than most reads the screens make. A few only, most recent first, so that a
// process that reaches many files holds few handles.
constexpr qsizetype kKeptConnections = 8;

QStringList& keptConnections()
{
    static QStringList kept;
    return kept;
}

bool onMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

void closeConnection(const QString& name)
{
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Closes the kept connection of the database with this prefix (main thread only).
void closeKept(const QString& prefix)
{
    keptConnections().removeAll(prefix);
    auto it = threadConnections().find(prefix);
    if (it == threadConnections().end() || it->sessions > 0)
        return;
    const QString name = it->name;
    threadConnections().erase(it);
    closeConnection(name);
}

// Closes every kept connection as the application object goes, while the SQL
// driver is still there.
void closeAllKept()
{
    const QStringList kept = keptConnections();
    for (const QString& prefix : kept)
        closeKept(prefix);
}

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// A statement with its named parameters turned into positional ones, values in order.
struct PositionalStatement
{
    QString sql;
    QVariantList values;
    QString missing; // a parameter without a value
};

// A null text or byte array would reach SQLite as NULL; an absent text is the
// empty text here, as everywhere in the stored records.
QVariant boundValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QStringLiteral(""));
    if (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull())
        return QVariant(QByteArray("", 0));
    return value;
}

// Replaces every ":name" outside quotes and comments by "?" and collects the
// values in order, so that a value can never become part of the SQL text.
PositionalStatement positional(const QString& sql, const QVariantMap& parameters)
{
    PositionalStatement result;
    result.sql.reserve(sql.size());
    const qsizetype size = sql.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype end = sql.indexOf(close, i + 1);
            end = end < 0 ? size : end + 1;
            result.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('-') && i + 1 < size && sql.at(i + 1) == QLatin1Char('-')) {
            qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? size : end;
            result.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < size && sql.at(i + 1) == QLatin1Char('*')) {
            qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? size : end + 2;
            result.sql += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char(':') && i + 1 < size && isIdentifierStart(sql.at(i + 1))) {
            qsizetype end = i + 1;
            while (end < size && isIdentifierPart(sql.at(end)))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1);
            auto value = parameters.constFind(name);
            if (value == parameters.cend()) {
                if (result.missing.isEmpty())
                    result.missing = name;
            } else {
                result.values.append(boundValue(*value));
            }
            result.sql += QLatin1Char('?');
            i = end;
        } else {
            result.sql += c;
            ++i;
        }
    }
    return result;
}

QMutex& faultLock()
{
    static QMutex lock;
    return lock;
}

std::function<bool(const QString&)>& statementFault()
{
    static std::function<bool(const QString&)> fault;
    return fault;
}

} // namespace

void TRVDatabase::setStatementFault(std::function<bool(const QString& sql)> fails)
{
    QMutexLocker locker(&faultLock());
    statementFault() = std::move(fails);
}

bool TRVDatabase::injectedFault(const QString& sql)
{
    {
        QMutexLocker locker(&faultLock());
        if (!statementFault() || !statementFault()(sql))
            return false;
    }
    setLastError(QStringLiteral("injected fault"));
    return true;
}

TRVDatabase& TRVDatabase::at(const QString& filePath)
{
    static QMutex registryLock;
    static std::map<QString, std::unique_ptr<TRVDatabase>> registry;
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QMutexLocker locker(&registryLock);
    auto& slot = registry[path];
    if (!slot)
        slot.reset(new TRVDatabase(path));
    return *slot;
}

TRVDatabase::TRVDatabase(QString path) : m_path(std::move(path))
{
    static std::atomic<int> next{1};
    m_connectionPrefix = QStringLiteral("trv-db-%1").arg(next++);
}

QString TRVDatabase::connectionName() const
{
    return threadConnections().value(m_connectionPrefix).name;
}

TRVDatabase::FileIdentity TRVDatabase::fileIdentity() const
{
    struct stat status{};
    if (::stat(m_path.toLocal8Bit().constData(), &status) != 0)
        return {};
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

bool TRVDatabase::open()
{
    ThreadConnection& connection = threadConnections()[m_connectionPrefix];
    if (connection.sessions > 0) {
        ++connection.sessions;
        return true;
    }
    if (!connection.name.isEmpty()) {
        // A kept connection serves while the path still names the file it opened;
        // a file renamed over it or removed since needs a new one.
        const FileIdentity now = fileIdentity();
        if (now.inode != 0 && now == connection.file) {
            keptConnections().removeAll(m_connectionPrefix);
            connection.sessions = 1;
            connection.transactions = 0;
            return true;
        }
        // Another file in its place is a change like a write: what was kept of
        // the old one (counts, answers) no longer serves.
        m_changes.fetch_add(1, std::memory_order_acq_rel);
        closeKept(m_connectionPrefix);
        return open();
    }
    static std::atomic<quint64> next{1};
    const QString name = m_connectionPrefix + QStringLiteral("-") + QString::number(next++);
    bool opened = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(m_path);
        opened = database.open();
        if (!opened)
            setLastError(database.lastError().text());
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(name);
        threadConnections().remove(m_connectionPrefix);
        return false;
    }
    connection.name = name;
    connection.sessions = 1;
    connection.transactions = 0;
    connection.file = fileIdentity();
    return true;
}

void TRVDatabase::close()
{
    auto it = threadConnections().find(m_connectionPrefix);
    if (it == threadConnections().end() || --it->sessions > 0)
        return;
    endReading();
    if (onMainThread() && it->file.inode != 0) {
        static const bool cleanUpRegistered = [] {
            qAddPostRoutine(closeAllKept);
            return true;
        }();
        Q_UNUSED(cleanUpRegistered);
        QStringList& kept = keptConnections();
        kept.prepend(m_connectionPrefix);
        while (kept.size() > kKeptConnections)
            closeKept(kept.last());
        return;
    }
    const QString name = it->name;
    threadConnections().erase(it);
    closeConnection(name);
}

std::optional<TRVDatabase::LayoutStamp> TRVDatabase::layoutStamp()
{
    Session session(*this);
    if (!session.isOpen())
        return std::nullopt;
    const auto rows = query(QStringLiteral("PRAGMA schema_version"));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    const FileIdentity file = threadConnections().value(m_connectionPrefix).file;
    if (file.inode == 0)
        return std::nullopt;
    return LayoutStamp{file, rows->first().value(QStringLiteral("schema_version")).toLongLong()};
}

bool TRVDatabase::isLayoutChecked(const QString& key)
{
    const auto stamp = layoutStamp();
    if (!stamp)
        return false;
    QMutexLocker locker(&m_lock);
    const auto checked = m_checkedLayouts.constFind(key);
    return checked != m_checkedLayouts.cend() && *checked == *stamp;
}

void TRVDatabase::markLayoutChecked(const QString& key)
{
    // Inside a transaction the layout may still be rolled back, and the counter
    // with it: a table made there and then undone would seem checked once the
    // counter came back to the same value.
    if (threadConnections().value(m_connectionPrefix).transactions > 0)
        return;
    const auto stamp = layoutStamp();
    QMutexLocker locker(&m_lock);
    if (stamp)
        m_checkedLayouts.insert(key, *stamp);
    else
        m_checkedLayouts.remove(key);
}

std::optional<TRVDatabase::KeptCount> TRVDatabase::keptCount(const QString& key) const
{
    QMutexLocker locker(&m_keptLock);
    const auto kept = m_keptCounts.constFind(key);
    // Every write counts itself before it runs: the same count means no write began since.
    if (kept == m_keptCounts.cend() || kept->changes != changeCount())
        return std::nullopt;
    return *kept;
}

void TRVDatabase::keepCount(const QString& key, KeptCount count)
{
    // Counts of another state of the file are of no use any more, and a few
    // lists' counts are all a screen asks again.
    constexpr qsizetype kKept = 32;
    QMutexLocker locker(&m_keptLock);
    m_keptCounts.removeIf([&count](const auto& kept) { return kept.value().changes != count.changes; });
    if (m_keptCounts.size() >= kKept)
        m_keptCounts.clear();
    m_keptCounts.insert(key, count);
}

std::optional<QVariant> TRVDatabase::keptAnswer(const QString& key) const
{
    QMutexLocker locker(&m_keptLock);
    const auto kept = m_keptAnswers.constFind(key);
    if (kept == m_keptAnswers.cend() || kept->changes != changeCount())
        return std::nullopt;
    return kept->answer;
}

void TRVDatabase::keepAnswer(const QString& key, quint64 changes, const QVariant& answer)
{
    // A screen asks again the few windows it shows (a list and its other tab);
    // answers of another state of the file serve nobody any more.
    constexpr qsizetype kKept = 16;
    QMutexLocker locker(&m_keptLock);
    // Written since it was read: it would never serve.
    if (changes != changeCount())
        return;
    m_keptAnswers.removeIf([changes](const auto& kept) { return kept.value().changes != changes; });
    if (m_keptAnswers.size() >= kKept)
        m_keptAnswers.clear();
    m_keptAnswers.insert(key, KeptAnswer{changes, answer});
}

TRVDatabase::Session::Session(TRVDatabase& database) : m_database(database)
{
    m_database.m_lock.lock();
    m_open = m_database.open();
}

TRVDatabase::Session::~Session()
{
    if (m_open)
        m_database.close();
    m_database.m_lock.unlock();
}

void TRVDatabase::beginReading()
{
    ThreadConnection& connection = threadConnections()[m_connectionPrefix];
    // Only for an operation of several statements (a session around this one's),
    // and never inside a caller's transaction.
    if (connection.reading || connection.sessions < 2 || connection.transactions > 0)
        return;
    connection.reading = runBookkeeping(connection.name, QStringLiteral("BEGIN"));
}

void TRVDatabase::endReading()
{
    ThreadConnection& connection = threadConnections()[m_connectionPrefix];
    if (!connection.reading)
        return;
    connection.reading = false;
    // Nothing was written in it: a commit that fails loses nothing, and the
    // rollback only lets the lock go.
    if (!runBookkeeping(connection.name, QStringLiteral("COMMIT")))
        runBookkeeping(connection.name, QStringLiteral("ROLLBACK"));
}

std::optional<TRVDatabase::Rows> TRVDatabase::query(const QString& sql, const QVariantMap& parameters)
{
    Session session(*this);
    if (!session.isOpen())
        return std::nullopt;
    // The reads of one operation (a table's layout checked, then its rows) see
    // one state of the file and take SQLite's lock on it once.
    beginReading();
    const PositionalStatement statement = positional(sql, parameters);
    if (!statement.missing.isEmpty()) {
        setLastError(QStringLiteral("no value for the parameter :%1").arg(statement.missing));
        return std::nullopt;
    }
    if (injectedFault(sql))
        return std::nullopt;
    const ThreadConnection& connection = threadConnections()[m_connectionPrefix];
    // A read keeps its compiled statement on the connection; the statements of
    // the connection's own bookkeeping (a pragma, say) are compiled each time.
    const bool keep = QStringView(statement.sql).trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    std::optional<QSqlQuery> once;
    QSqlQuery* prepared = nullptr;
    QString error;
    if (keep) {
        prepared = connection.statements->take(connection.name, statement.sql, error);
    } else {
        once.emplace(QSqlDatabase::database(connection.name, false));
        once->setForwardOnly(true);
        if (once->prepare(statement.sql))
            prepared = &*once;
        else
            error = once->lastError().text();
    }
    if (!prepared) {
        setLastError(error);
        return std::nullopt;
    }
    QSqlQuery& query = *prepared;
    // Whatever way this read ends, its statement lets the file go for the next one.
    const auto finished = qScopeGuard([&query] { query.finish(); });
    for (qsizetype i = 0; i < statement.values.size(); ++i)
        query.bindValue(int(i), statement.values.at(i));
    if (!query.exec()) {
        setLastError(query.lastError().text());
        return std::nullopt;
    }
    Rows rows;
    // The columns' names are read once: a record per row would make every field again
    // (a third of the time of reading a long table).
    QStringList names;
    // The columns in the order of their names (a name given twice keeps the
    // later column's value): each field then goes to the end of its row's map
    // instead of being searched a place.
    QList<int> byName;
    while (query.next()) {
        if (names.isEmpty()) {
            const QSqlRecord record = query.record();
            for (int column = 0; column < record.count(); ++column) {
                names.append(record.fieldName(column));
                byName.append(column);
            }
            std::stable_sort(byName.begin(), byName.end(),
                             [&names](int a, int b) { return names.at(a) < names.at(b); });
        }
        Row row;
        for (const int column : std::as_const(byName))
            row.insert(row.cend(), names.at(column), query.isNull(column) ? QVariant() : query.value(column));
        rows.append(row);
    }
    if (query.lastError().isValid()) {
        setLastError(query.lastError().text());
        return std::nullopt;
    }
    return rows;
}

bool TRVDatabase::update(const QString& sql, const QVariantMap& parameters, qint64* insertedId)
{
    Session session(*this);
    m_changes.fetch_add(1, std::memory_order_acq_rel);
    if (!session.isOpen())
        return false;
    // A write commits as it always did (by itself, or with the caller's
    // transaction), never with the reads before it.
    endReading();
    const PositionalStatement statement = positional(sql, parameters);
    if (!statement.missing.isEmpty()) {
        setLastError(QStringLiteral("no value for the parameter :%1").arg(statement.missing));
        return false;
    }
    if (injectedFault(sql))
        return false;
    if (!changesRowsOnly(statement.sql))
        threadConnections()[m_connectionPrefix].statements->clear();
    QSqlQuery query(QSqlDatabase::database(connectionName(), false));
    if (!query.prepare(statement.sql)) {
        setLastError(query.lastError().text());
        return false;
    }
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    if (!query.exec()) {
        setLastError(query.lastError().text());
        return false;
    }
    if (insertedId)
        *insertedId = query.lastInsertId().toLongLong();
    return true;
}

bool TRVDatabase::inTransaction(const std::function<bool()>& block)
{
    Session session(*this);
    if (!session.isOpen())
        return false;
    // Savepoints rather than BEGIN/COMMIT, so that a transaction may run inside another.
    ThreadConnection& connection = threadConnections()[m_connectionPrefix];
    const QString savepoint = QStringLiteral("trv_%1").arg(connection.transactions);
    if (!update(QStringLiteral("SAVEPOINT ") + savepoint))
        return false;
    ++connection.transactions;
    bool committed = block();
    --threadConnections()[m_connectionPrefix].transactions;
    if (committed)
        committed = update(QStringLiteral("RELEASE ") + savepoint);
    if (!committed) {
        const QString error = lastError();
        update(QStringLiteral("ROLLBACK TO ") + savepoint);
        update(QStringLiteral("RELEASE ") + savepoint);
        QMutexLocker locker(&m_lock);
        m_lastError = error;
    }
    return committed;
}

QString TRVDatabase::lastError() const
{
    QMutexLocker locker(&m_lock);
    return m_lastError;
}

void TRVDatabase::setLastError(const QString& error)
{
    QMutexLocker locker(&m_lock);
    m_lastError = error;
    m_failures.fetch_add(1, std::memory_order_acq_rel);
}
