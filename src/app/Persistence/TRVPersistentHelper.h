#pragma once

#include "Persistence/TRVDataBaseHelper.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPagedIDs.h"

#include <QList>
#include <QMetaProperty>
#include <QString>

#include <functional>
#include <optional>

class TRVPersistentData;
struct TRVSqlClause;

// Maps record classes to tables by reflection over their declared properties,
// so that no record class carries SQL of its own. Every operation first sets
// the class's table up: it creates the file and the table on first use and
// rebuilds the table when the class's stored properties changed.
class TRVPersistentHelper
{
public:
    // A record class on its database after a successful set-up.
    struct Mapping
    {
        TRVDatabase* database = nullptr;
        QString table;
        QList<QMetaProperty> properties; // the stored ones, in column order
        TRVColumns columns;              // without "id"
        // The columns of each index the class declares, Q_CLASSINFO("index", "a,b,c"):
        // a clause that fixes those columns reads its rows through the index, in
        // row order, without reading the table's other rows.
        QList<QStringList> indexes;
        // The columns of each key the class declares, Q_CLASSINFO("key", "a,b,c"):
        // no two rows hold the same values in them (a unique index).
        QList<QStringList> keys;
        // The positions of `columns` in the order of their names, the order of a
        // row's columns: a row is mapped in one walk over both, not a search per column.
        QList<qsizetype> byName;
        // False when a read found no table for the class: it holds no rows, and
        // the first write makes it.
        bool made = true;
    };
    struct Found
    {
        Mapping mapping;
        TRVDatabase::Rows rows;
    };

    TRVPersistentHelper() = delete;

    // The table of a record class, created or brought up to date; none when the
    // class stores nothing, the file cannot be opened or the table not be made.
    // For `reading`, a table not there yet is not made (`made` is false): a
    // list opened before anything was stored in it writes nothing.
    static std::optional<Mapping> setUp(const QMetaObject& recordClass, const QString& dbPath,
                                        const QString& dbName, bool reading = false);

    static std::optional<Found> find(const QMetaObject& recordClass, const TRVSqlClause& clause,
                                     const QString& dbPath, const QString& dbName, bool firstOnly);
    static std::optional<QList<qint64>> findIDs(const QMetaObject& recordClass, const TRVSqlClause& clause,
                                                const QString& dbPath, const QString& dbName);
    // The same ids, counted now and read a window at a time as they are wanted.
    static std::optional<TRVPagedIDs> pagedIDs(const QMetaObject& recordClass, const TRVSqlClause& clause,
                                               const QString& dbPath, const QString& dbName);
    // The rows of these ids in the order of `ids`; ids without a row are left out.
    static std::optional<Found> findByIDs(const QMetaObject& recordClass, const QList<qint64>& ids,
                                          const QString& dbPath, const QString& dbName);
    static bool remove(const QMetaObject& recordClass, const TRVSqlClause& clause, const QString& dbPath,
                       const QString& dbName);
    static bool save(TRVPersistentData& record, const QString& dbPath, const QString& dbName);
    static bool removeRecord(const TRVPersistentData& record, const QString& dbPath, const QString& dbName);
    // Deletes the rows matching the clause and runs `writeRows` in the same
    // transaction, which is rolled back when any statement on the file fails
    // meanwhile. False then, and when the table cannot be set up.
    static bool replace(const QMetaObject& recordClass, const TRVSqlClause& clause, const QString& dbName,
                        const std::function<void()>& writeRows);

    // Fills a new record from a row; false for a row without columns.
    static bool fill(const Mapping& mapping, TRVPersistentData& record, const TRVDatabase::Row& row);
    // Column name -> value to bind on save; "id" only for a record with a row.
    static QVariantMap rowValues(const Mapping& mapping, const TRVPersistentData& record);

    // The class's table name, stored properties and columns; no database.
    static Mapping classMapping(const QMetaObject& recordClass);

    // The writable properties of the class and its ancestors below
    // TRVPersistentData that have a column type; a property redeclared by a
    // subclass counts once, as the subclass declares it.
    static QList<QMetaProperty> storedProperties(const QMetaObject& recordClass);
    // "text", "blob", "integer" or "float"; none for a type that is not stored.
    static std::optional<QString> columnType(const QMetaProperty& property);

    static QString databaseFilePath(const QString& dbPath, const QString& dbName);
    // The database of that folder and file (empty: the defaults), its folder made when missing.
    static TRVDatabase& databaseFor(const QString& dbPath, const QString& dbName);
};
