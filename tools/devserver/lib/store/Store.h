#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace devserver {

// The stand-in server's own SQLite file, "devserver.sqlite3" in its data
// folder. Values are always bound by name, never pasted into statements.
// Used on the thread that opened it only (a QtSql connection is per thread).
class Store
{
public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (creating when needed) the file in `folder` and brings its schema up to date.
    bool open(const QString& folder);
    bool isOpen() const;
    QString filePath() const { return m_filePath; }
    QString errorString() const { return m_error; }
    int schemaVersion() const;

    // Rows as column-name maps (NULL as a null QVariant); none when the statement failed.
    std::optional<QList<QVariantMap>> select(const QString& sql, const QVariantMap& binds = {}) const;
    bool exec(const QString& sql, const QVariantMap& binds = {});
    // Runs `body` in one transaction: committed when it answers true, rolled back otherwise.
    bool transaction(const std::function<bool()>& body);
    // True when `table` has no row (or cannot be read). `table` is one of the schema's own names.
    bool isEmpty(const QString& table) const;

private:
    bool migrate();

    QString m_connection;
    QString m_filePath;
    mutable QString m_error;
};

} // namespace devserver
