#pragma once

#include "Persistence/TRVPersistentData.h"
#include "Persistence/TRVPersistentHelper.h"
#include "Persistence/TRVSqlClause.h"

#include <QList>

#include <functional>

#include <optional>

// Gives a record class its finders and its link to the mapper:
//   class TRVFooPersistentData : public TRVPersistentRecord<TRVFooPersistentData> { Q_GADGET ... };
// A record derived from another record class names that class as Base:
//   class TRVBarPersistentData : public TRVPersistentRecord<TRVBarPersistentData, TRVFooPersistentData>
template <class Record, class Base = TRVPersistentData> class TRVPersistentRecord : public Base
{
public:
    // Rows matching the clause, as records, in the order the database yields
    // them; empty when none matches or the database cannot be read.
    static QList<Record> findBySQL(const TRVSqlClause& clause = {})
    {
        return findBySQL(clause, {}, Record::databaseName());
    }
    static QList<Record> findBySQL(const TRVSqlClause& clause, const QString& dbPath, const QString& dbName)
    {
        return readBySQL(clause, dbPath, dbName).value_or(QList<Record>());
    }

    // As findBySQL, but none when the table cannot be read, which an empty
    // list (no row matches) does not say.
    static std::optional<QList<Record>> readBySQL(const TRVSqlClause& clause)
    {
        return readBySQL(clause, {}, Record::databaseName());
    }
    static std::optional<QList<Record>> readBySQL(const TRVSqlClause& clause, const QString& dbPath,
                                                  const QString& dbName)
    {
        if (!Record::rowsAvailable())
            return QList<Record>();
        const auto found = TRVPersistentHelper::find(table(), clause, dbPath, dbName, false);
        if (!found)
            return std::nullopt;
        return records(*found);
    }

    // The row ids of the rows findBySQL would give, in its order, without
    // reading the rows: a long list keeps these and reads its rows as they
    // are needed (findByIDs). None when the table cannot be read.
    static std::optional<QList<qint64>> findIDsBySQL(const TRVSqlClause& clause)
    {
        if (!Record::rowsAvailable())
            return QList<qint64>();
        return TRVPersistentHelper::findIDs(table(), clause, {}, Record::databaseName());
    }
    // The same ids, counted now and read a window at a time as a list wants them.
    // A list whose rows stop being available meanwhile reads no further ids.
    static std::optional<TRVPagedIDs> pagedIDsBySQL(const TRVSqlClause& clause)
    {
        if (!Record::rowsAvailable())
            return TRVPagedIDs{0, [](qsizetype, qsizetype) { return std::optional(QList<qint64>()); },
                               [] { return false; }};
        std::optional<TRVPagedIDs> ids = TRVPersistentHelper::pagedIDs(table(), clause, {}, Record::databaseName());
        if (ids) {
            ids->read = [read = std::move(ids->read)](qsizetype from, qsizetype length) {
                return Record::rowsAvailable() ? read(from, length) : std::optional(QList<qint64>());
            };
        }
        return ids;
    }
    // The records of these row ids, in the order of `ids`; a row gone since is left out.
    static QList<Record> findByIDs(const QList<qint64>& ids)
    {
        if (!Record::rowsAvailable())
            return {};
        const auto found = TRVPersistentHelper::findByIDs(table(), ids, {}, Record::databaseName());
        return found ? records(*found) : QList<Record>();
    }

    // The first row of the clause with " limit 0,1" appended.
    static std::optional<Record> findFirstBySQL(const TRVSqlClause& clause = {})
    {
        return findFirstBySQL(clause, {}, Record::databaseName());
    }
    static std::optional<Record> findFirstBySQL(const TRVSqlClause& clause, const QString& dbPath,
                                                const QString& dbName)
    {
        if (!Record::rowsAvailable())
            return std::nullopt;
        const auto found = TRVPersistentHelper::find(table(), clause, dbPath, dbName, true);
        if (!found || found->rows.isEmpty())
            return std::nullopt;
        Record record;
        if (!TRVPersistentHelper::fill(found->mapping, record, found->rows.first()))
            return std::nullopt;
        return record;
    }

    // Deletes the rows matching the clause; false when the statement failed.
    static bool deleteObjectBySQL(const TRVSqlClause& clause)
    {
        return deleteObjectBySQL(clause, {}, Record::databaseName());
    }
    static bool deleteObjectBySQL(const TRVSqlClause& clause, const QString& dbPath, const QString& dbName)
    {
        return TRVPersistentHelper::remove(table(), clause, dbPath, dbName);
    }
    static bool deleteAllObject() { return deleteObjectBySQL({}); }
    static bool deleteAllObjectWithDBPath(const QString& dbPath, const QString& dbName)
    {
        return deleteObjectBySQL({}, dbPath, dbName);
    }

    // Runs `block` in one transaction on the class's database: every change
    // it makes stays when it answers true, none when it answers false.
    static bool inTransaction(const std::function<bool()>& block)
    {
        return TRVPersistentHelper::databaseFor({}, Record::databaseName()).inTransaction(block);
    }

    // Runs `read` holding the class's file for one read: its statements see
    // one state of the file, which SQLite locks and checks once for them all.
    template <class Read> static auto inOneRead(Read read)
    {
        const TRVDatabase::Session session(TRVPersistentHelper::databaseFor({}, Record::databaseName()));
        return read();
    }

    // Replaces the rows matching the clause with those `write(item)` stores
    // for each of `items`, in one transaction: a reader, and the next start
    // after the process was killed half-way, finds the old rows or all the new
    // ones, never a part. Any statement on the file that fails meanwhile rolls
    // the whole replacement back; an item whose row is refused without a
    // statement (one without its key) is only left out. False when nothing
    // changed.
    template <class Items, class Write>
    static bool replaceBySQL(const TRVSqlClause& clause, const Items& items, Write write)
    {
        if (!Record::rowsAvailable())
            return false;
        return TRVPersistentHelper::replace(table(), clause, Record::databaseName(), [&] {
            for (const auto& item : items)
                write(item);
        });
    }

    const QMetaObject& recordMetaObject() const override { return table(); }

protected:
    bool recordRowsAvailable() const override { return Record::rowsAvailable(); }
    void* gadget() override { return static_cast<Record*>(this); }
    const void* gadget() const override { return static_cast<const Record*>(this); }
    QString recordDatabaseName() const override { return Record::databaseName(); }

private:
    static QList<Record> records(const TRVPersistentHelper::Found& found)
    {
        QList<Record> records;
        records.reserve(found.rows.size());
        for (const TRVDatabase::Row& row : found.rows) {
            Record record;
            if (TRVPersistentHelper::fill(found.mapping, record, row))
                records.append(std::move(record));
        }
        return records;
    }

    static const QMetaObject& table()
    {
        // Without its own Q_GADGET a record would silently share its parent's table.
        static_assert(QtPrivate::IsGadgetHelper<Record>::IsRealGadget, "a record class needs Q_GADGET");
        return Record::staticMetaObject;
    }
};
