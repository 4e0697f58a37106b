/*
 * Keeps one SQLite file behind a connection that Qt registers by name; the object holds just the
 * name and looks the connection up for each statement. open() comes first: it makes the folder,
 * connects and lets migrate() bring the schema forward. select() and exec() bind values by name
 * and leave a failure's text in m_error.
 */
#include "store/Store.h"

#include "store/Schema.h"

#include <QAtomicInteger>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace devserver {

namespace {

QString nextConnectionName()
{
    // Qt's connection table is shared by the process, and adding a name again replaces the earlier
    // connection, so each Store takes a fresh number. Relaxed order suffices, as just uniqueness
    // matters.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("trelvo-devserver-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Prepares `sql` and binds every value by name: nothing from a request is pasted into the text.
bool prepareBound(QSqlQuery& query, const QString& sql, const QVariantMap& binds)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    return true;
}

} // namespace

Store::Store() : m_connection(nextConnectionName()) {}

Store::~Store()
{
    if (QSqlDatabase::contains(m_connection)) {
        // This handle is a temporary that dies with the statement; removeDatabase() expects no
        // handle or query to be using the connection any more.
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool Store::open(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("cannot create the data folder %1").arg(folder);
        return false;
    }
    m_filePath = QDir(folder).absoluteFilePath(QStringLiteral("devserver.sqlite3"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_filePath);
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return migrate();
}

bool Store::isOpen() const
{
    return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen();
}

int Store::schemaVersion() const
{
    const auto rows = select(QStringLiteral("PRAGMA user_version"));
    if (!rows || rows->isEmpty())
        return -1;
    return rows->first().value(QStringLiteral("user_version")).toInt();
}

std::optional<QList<QVariantMap>> Store::select(const QString& sql, const QVariantMap& binds) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!prepareBound(query, sql, binds) || !query.exec()) {
        m_error = query.lastError().text();
        return std::nullopt;
    }
    QList<QVariantMap> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        // Result columns that share a name share one key, and the later overwrites the earlier:
        // such a query needs AS names.
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.isNull(i) ? QVariant() : record.value(i));
        rows.append(row);
    }
    return rows;
}

bool Store::exec(const QString& sql, const QVariantMap& binds)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!prepareBound(query, sql, binds) || !query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    return true;
}

bool Store::transaction(const std::function<bool()>& body)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return false;
    }
    if (!body()) {
        // The rollback does not touch m_error, so the message of a statement that failed in the
        // body survives.
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        m_error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

bool Store::isEmpty(const QString& table) const
{
    // The name comes from the schema, never from a request; it cannot be bound.
    const auto rows = select(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table);
    return !rows || rows->isEmpty() || rows->first().value(QStringLiteral("n")).toLongLong() == 0;
}

// With three steps and a file at version 1, steps[1] and steps[2] run, leaving version 2 and then
// 3. Each step has its own transaction: if the last one fails, the file stays at 2 and a later
// open() resumes there.
bool Store::migrate()
{
    const QList<QStringList>& steps = schemaSteps();
    int version = schemaVersion();
    if (version < 0)
        return false;
    if (version > steps.size()) {
        m_error = QStringLiteral("the data file has schema %1, newer than this program's %2").arg(version).arg(steps.size());
        return false;
    }
    for (; version < steps.size(); ++version) {
        const QStringList& step = steps[version];
        const int next = version + 1;
        const bool done = transaction([&] {
            for (const QString& statement : step) {
                if (!exec(statement))
                    return false;
            }
            return exec(QStringLiteral("PRAGMA user_version = %1").arg(next));
        });
        if (!done) {
            m_error = QStringLiteral("schema step %1 failed: %2").arg(next).arg(m_error);
            return false;
        }
    }
    return true;
}

} // namespace devserver
