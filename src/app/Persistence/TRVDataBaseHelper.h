#pragma once

#include "Persistence/TRVDatabase.h"

#include <QList>
#include <QString>

#include <optional>

struct TRVSqlClause;

// A column of a record table: its name and declared SQLite type.
struct TRVColumn
{
    QString name;
    QString type;
    friend bool operator==(const TRVColumn&, const TRVColumn&) = default;
};
using TRVColumns = QList<TRVColumn>;

// The statements of one record table. Every table has the integer primary key
// "id" first; the other columns come from the record class.
class TRVDataBaseHelper
{
public:
    TRVDataBaseHelper(TRVDatabase& database, QString tableName);

    const QString& tableName() const { return m_table; }

    // Every column of the table ("id" included), in table order; an empty list
    // when the table does not exist; none when the file cannot be read.
    std::optional<TRVColumns> tableColumns() const;
    bool createTable(const TRVColumns& columns);
    // Brings an existing table to the new columns when their names differ:
    // common columns keep their values, new ones are NULL in the carried rows,
    // dropped ones go with their values, rows are numbered anew. All in one
    // transaction: when a statement fails nothing changes and the answer is false.
    bool updateTable(const TRVColumns& oldColumns, const TRVColumns& newColumns);
    // Makes the index of these columns unless the table has it; its name comes
    // from the table and the columns, so a table rebuilt by updateTable (which
    // drops the old table's indexes with it) gets it again.
    bool createIndex(const QStringList& columns);
    // An index that refuses a second row with the same values in the columns:
    // the rows' key. Fails on a table that already holds two such rows.
    bool createUniqueIndex(const QStringList& columns);
    // The name of that index, as a migration that makes it ahead of the table's set-up must give it.
    static QString uniqueIndexName(const QString& table, const QStringList& columns);
    // Whether the file holds an index of that name, read without a write: a
    // statement that writes, even one that finds the index made, counts as a
    // change of the file and lets go of what was kept from it.
    static bool indexExists(TRVDatabase& database, const QString& name);

    std::optional<TRVDatabase::Rows> findBySQL(const TRVSqlClause& clause) const;
    std::optional<TRVDatabase::Row> findFirstBySQL(const TRVSqlClause& clause) const;
    // The "id" of every row of the clause, in the order findBySQL yields the
    // rows; read as one text, so that a long table costs one row, not one per id.
    std::optional<QList<qint64>> findIDsBySQL(const TRVSqlClause& clause) const;
    // How many rows findBySQL would yield, without reading them.
    std::optional<qint64> countBySQL(const TRVSqlClause& clause) const;
    // The rows of these ids, in table order; an id without a row is left out.
    std::optional<TRVDatabase::Rows> findByIDs(const QList<qint64>& ids) const;
    // Inserts the row (no "id" in `values`) or updates row "id"; every column
    // must have a value. `insertedId` receives the id of an inserted row.
    bool saveRecord(const TRVColumns& columns, const QVariantMap& values, qint64* insertedId = nullptr);
    bool removeBySQL(const TRVSqlClause& clause);

    static QString quoted(const QString& identifier);

private:
    QString createStatement(const QString& table, const TRVColumns& columns) const;
    bool makeIndex(const QStringList& columns, const QString& name, bool unique);

    TRVDatabase& m_database;
    QString m_table;
};
