#pragma once

#include <QMetaObject>
#include <QString>

class TRVPersistentHelper;

// Base of every locally stored record. A record class declares its stored
// fields once, as Q_PROPERTYs of a Q_GADGET, and derives through
// TRVPersistentRecord (which gives it its finders); the mapper keeps one table
// per class, named after the class, with the integer primary key "id" (`pk`)
// and one column per writable text, data, 32-bit integer or float property.
//
// Rows live in "data_persistent.sqlite3" in the documents folder's
// "Persistent" folder, unless the class names another file by hiding
// databaseName(). Operations with an explicit folder and file take an empty
// text for "the default".
class TRVPersistentData
{
    Q_GADGET

public:
    TRVPersistentData() = default;
    virtual ~TRVPersistentData() = default;
    TRVPersistentData(const TRVPersistentData&) = default;
    TRVPersistentData& operator=(const TRVPersistentData&) = default;

    // The row id; 0 for a record that was never stored or loaded.
    qint64 pk() const { return m_pk; }
    void setPk(qint64 pk) { m_pk = pk; }

    // Updates row `pk` when it is above 0, otherwise inserts a new row and
    // takes its id, so that saving the same object again updates that row.
    // False when the statement failed.
    bool save();
    bool saveWithDBPath(const QString& dbPath, const QString& dbName);
    // Deletes row `pk`; false for a negative `pk` or a failed statement.
    bool deleteObject();
    bool deleteObjectWithDBPath(const QString& dbPath, const QString& dbName);

    // The file of the class's rows; empty for the shared default file.
    static QString databaseName() { return {}; }
    // Whether the class's rows may be read and written now. A class whose rows
    // belong to someone (a member, a server) hides it: while they belong to
    // anyone else its finders find nothing and its writes are refused, and only
    // emptying the table goes through.
    static bool rowsAvailable() { return true; }
    static QString defaultDatabaseName() { return QStringLiteral("data_persistent.sqlite3"); }
    // The documents folder's "Persistent" folder.
    static QString defaultDatabaseFolder();

    // The meta-object of the record's own class (its table).
    virtual const QMetaObject& recordMetaObject() const = 0;

protected:
    virtual bool recordRowsAvailable() const = 0;
    virtual void* gadget() = 0;
    virtual const void* gadget() const = 0;
    virtual QString recordDatabaseName() const = 0;

private:
    friend class TRVPersistentHelper;
    qint64 m_pk = 0;
};
