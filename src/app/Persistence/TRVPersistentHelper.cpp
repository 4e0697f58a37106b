#include "Persistence/TRVPersistentHelper.h"

#include "Persistence/TRVPersistentData.h"
#include "Persistence/TRVPersistentSchema.h"
#include "Persistence/TRVSqlClause.h"

#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaClassInfo>
#include <QMutex>

#include <algorithm>

namespace {
const QString kIdColumn = QStringLiteral("id");

// An index naming a column the class does not store is left out: it could not be made.
QList<QStringList> declaredIndexes(const QMetaObject& recordClass, const TRVColumns& columns,
                                   const char* kind = "index")
{
    QList<QStringList> indexes;
    for (int at = 0; at < recordClass.classInfoCount(); ++at) {
        const QMetaClassInfo info = recordClass.classInfo(at);
        if (qstrcmp(info.name(), kind) != 0)
            continue;
        const QStringList names =
            QString::fromLatin1(info.value()).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const bool stored =
            !names.isEmpty() && std::all_of(names.begin(), names.end(), [&](const QString& name) {
                return std::any_of(columns.begin(), columns.end(),
                                   [&](const TRVColumn& column) { return column.name == name; });
            });
        if (stored && !indexes.contains(names))
            indexes.append(names);
    }
    return indexes;
}
// What names a clause's count on its file: the table, the clause and its values.
QString keptCountKey(const QMetaObject& recordClass, const TRVSqlClause& clause)
{
    QString key = QLatin1String(recordClass.className()) + QLatin1Char('\n') + clause.text;
    for (auto value = clause.values.cbegin(); value != clause.values.cend(); ++value)
        key += QLatin1Char('\n') + value.key() + QLatin1Char('=') + QString::number(value->typeId()) +
               QLatin1Char(':') + value->toString();
    return key;
}
// Answers of at most this many rows are kept: a list's window of a screenful
// or two, not a read of a whole long list.
constexpr qsizetype kMostRowsKept = 64;

QString keptIDsKey(const QMetaObject& recordClass, const TRVSqlClause& clause)
{
    return QStringLiteral("ids\n") + keptCountKey(recordClass, clause);
}

QString keptRowsKey(const QMetaObject& recordClass, const QList<qint64>& ids)
{
    QString key = QStringLiteral("rows\n") + QLatin1String(recordClass.className()) + QLatin1Char('\n');
    for (const qint64 id : ids)
        key += QString::number(id) + QLatin1Char(',');
    return key;
}
} // namespace

TRVDatabase& TRVPersistentHelper::databaseFor(const QString& dbPath, const QString& dbName)
{
    // Every statement asks for its file: the folders are made (a few system
    // calls each) only the first time a home folder's file is asked for.
    static QMutex lock;
    static QHash<QString, TRVDatabase*> known;
    const QString key = dbPath + QLatin1Char('\n') + dbName + QLatin1Char('\n') +
                        (dbPath.isEmpty() ? platform::Folders::home() : QString());
    QMutexLocker locker(&lock);
    if (TRVDatabase* database = known.value(key))
        return *database;
    const QString filePath = databaseFilePath(dbPath, dbName);
    // A folder that cannot be made shows later as a file that cannot be opened.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    TRVDatabase& database = TRVDatabase::at(filePath);
    // The general file is brought up to date before any statement of this
    // home's reaches it (under the lock: another thread waits for it). Its
    // steps run on the file alone, never through this look-up.
    if (filePath == databaseFilePath({}, {}))
        TRVPersistentSchema::bringUpToDate(database);
    known.insert(key, &database);
    return database;
}

std::optional<QString> TRVPersistentHelper::columnType(const QMetaProperty& property)
{
    switch (property.metaType().id()) {
    case QMetaType::QString:
        return QStringLiteral("text");
    case QMetaType::QByteArray:
        return QStringLiteral("blob");
    case QMetaType::Int:
        return QStringLiteral("integer");
    case QMetaType::Float:
        return QStringLiteral("float");
    default:
        return std::nullopt;
    }
}

QList<QMetaProperty> TRVPersistentHelper::storedProperties(const QMetaObject& recordClass)
{
    QList<QMetaProperty> properties;
    const int first = TRVPersistentData::staticMetaObject.propertyCount();
    for (int index = first; index < recordClass.propertyCount(); ++index) {
        const QMetaProperty property = recordClass.property(index);
        auto same = std::find_if(properties.begin(), properties.end(), [&](const QMetaProperty& known) {
            return qstrcmp(known.name(), property.name()) == 0;
        });
        const bool stored = property.isWritable() && columnType(property).has_value();
        if (same != properties.end()) {
            // Ancestors come first: a subclass's redeclaration decides, in the ancestor's place.
            if (stored)
                *same = property;
            else
                properties.erase(same);
        } else if (stored) {
            properties.append(property);
        }
    }
    return properties;
}

QString TRVPersistentHelper::databaseFilePath(const QString& dbPath, const QString& dbName)
{
    const QString folder = dbPath.isEmpty() ? TRVPersistentData::defaultDatabaseFolder() : dbPath;
    const QString name = dbName.isEmpty() ? TRVPersistentData::defaultDatabaseName() : dbName;
    return folder + QLatin1Char('/') + name;
}

TRVPersistentHelper::Mapping TRVPersistentHelper::classMapping(const QMetaObject& recordClass)
{
    // A class's properties never change while the process runs: reflected once.
    static QMutex lock;
    static QHash<const QMetaObject*, Mapping> known;
    QMutexLocker locker(&lock);
    auto found = known.constFind(&recordClass);
    if (found != known.cend())
        return *found;
    Mapping mapping;
    mapping.table = QString::fromLatin1(recordClass.className());
    mapping.properties = storedProperties(recordClass);
    for (const QMetaProperty& property : mapping.properties)
        mapping.columns.append({QString::fromLatin1(property.name()), *columnType(property)});
    mapping.indexes = declaredIndexes(recordClass, mapping.columns);
    mapping.keys = declaredIndexes(recordClass, mapping.columns, "key");
    for (qsizetype index = 0; index < mapping.columns.size(); ++index)
        mapping.byName.append(index);
    std::sort(mapping.byName.begin(), mapping.byName.end(), [&mapping](qsizetype a, qsizetype b) {
        return mapping.columns.at(a).name < mapping.columns.at(b).name;
    });
    known.insert(&recordClass, mapping);
    return mapping;
}

std::optional<TRVPersistentHelper::Mapping> TRVPersistentHelper::setUp(const QMetaObject& recordClass,
                                                                       const QString& dbPath,
                                                                       const QString& dbName, bool reading)
{
    if (!recordClass.inherits(&TRVPersistentData::staticMetaObject) ||
        &recordClass == &TRVPersistentData::staticMetaObject)
        return std::nullopt;
    Mapping mapping = classMapping(recordClass);
    if (mapping.columns.isEmpty())
        return std::nullopt;

    mapping.database = &databaseFor(dbPath, dbName);

    TRVDatabase::Session session(*mapping.database);
    if (!session.isOpen())
        return std::nullopt;
    // The table's columns are compared once for each layout of the file's tables.
    QString layoutKey = mapping.table;
    for (const TRVColumn& column : mapping.columns)
        layoutKey += QLatin1Char(' ') + column.name + QLatin1Char(':') + column.type;
    if (mapping.database->isLayoutChecked(layoutKey))
        return mapping;
    TRVDataBaseHelper table(*mapping.database, mapping.table);
    const auto existing = table.tableColumns();
    if (!existing)
        return std::nullopt;
    // Making a table is a write with its syncs (and the end of what was kept
    // from the file): a read answers from no table as from an empty one, and
    // leaves the making to the code that stores the first row. Not marked as
    // checked: the table may come at any time.
    if (reading && existing->isEmpty()) {
        mapping.made = false;
        return mapping;
    }
    const bool ready = existing->isEmpty() ? table.createTable(mapping.columns)
                                           : table.updateTable(*existing, mapping.columns);
    if (!ready)
        return std::nullopt;
    for (const QStringList& index : std::as_const(mapping.indexes)) {
        if (!table.createIndex(index))
            return std::nullopt;
    }
    for (const QStringList& key : std::as_const(mapping.keys)) {
        if (!table.createUniqueIndex(key))
            return std::nullopt;
    }
    mapping.database->markLayoutChecked(layoutKey);
    return mapping;
}

std::optional<TRVPersistentHelper::Found> TRVPersistentHelper::find(const QMetaObject& recordClass,
                                                                    const TRVSqlClause& clause,
                                                                    const QString& dbPath,
                                                                    const QString& dbName, bool firstOnly)
{
    TRVDatabase::Session session(databaseFor(dbPath, dbName));
    auto mapping = setUp(recordClass, dbPath, dbName, true);
    if (!mapping)
        return std::nullopt;
    TRVDataBaseHelper table(*mapping->database, mapping->table);
    Found found{*mapping, {}};
    if (!mapping->made)
        return found;
    if (firstOnly) {
        const auto row = table.findFirstBySQL(clause);
        if (row)
            found.rows.append(*row);
        return found;
    }
    auto rows = table.findBySQL(clause);
    if (!rows)
        return std::nullopt;
    found.rows = std::move(*rows);
    return found;
}

std::optional<QList<qint64>> TRVPersistentHelper::findIDs(const QMetaObject& recordClass,
                                                         const TRVSqlClause& clause, const QString& dbPath,
                                                         const QString& dbName)
{
    TRVDatabase& file = databaseFor(dbPath, dbName);
    // Opened first: another file renamed over the one read shows here as a change.
    TRVDatabase::Session session(file);
    // A list opened again over a file nobody wrote since (or its other tab and
    // back) asks for the same window: it is answered as it was, without a
    // statement or the table's check.
    const QString key = keptIDsKey(recordClass, clause);
    if (const std::optional<QVariant> kept = file.keptAnswer(key))
        return kept->value<QList<qint64>>();
    const auto mapping = setUp(recordClass, dbPath, dbName, true);
    if (!mapping)
        return std::nullopt;
    if (!mapping->made)
        return QList<qint64>();
    // Read before the statement, as a count's: a write after it shows as a change.
    const quint64 changes = file.changeCount();
    std::optional<QList<qint64>> ids = TRVDataBaseHelper(file, mapping->table).findIDsBySQL(clause);
    if (ids && ids->size() <= kMostRowsKept)
        file.keepAnswer(key, changes, QVariant::fromValue(*ids));
    return ids;
}

std::optional<TRVPagedIDs> TRVPersistentHelper::pagedIDs(const QMetaObject& recordClass, const TRVSqlClause& clause,
                                                        const QString& dbPath, const QString& dbName)
{
    TRVDatabase& file = databaseFor(dbPath, dbName);
    // Opened first: another file renamed over the one counted shows here as a change.
    TRVDatabase::Session session(file);
    const QString countKey = keptCountKey(recordClass, clause);
    // A list opened again over a file nobody wrote since its last count takes
    // that count, without a statement: counting walks every row of the list.
    std::optional<TRVDatabase::KeptCount> count = file.keptCount(countKey);
    if (!count) {
        const auto mapping = setUp(recordClass, dbPath, dbName, true);
        if (!mapping)
            return std::nullopt;
        // The count of changes is read before the rows are counted: a write after it
        // shows as a change, never a write before.
        const quint64 changes = file.changeCount();
        if (mapping->made) {
            const auto rows = TRVDataBaseHelper(file, mapping->table).countBySQL(clause);
            if (!rows)
                return std::nullopt;
            count = TRVDatabase::KeptCount{changes, *rows};
            file.keepCount(countKey, *count);
        } else {
            // No table yet, no rows: nothing counted, nor kept.
            count = TRVDatabase::KeptCount{changes, 0};
        }
    }
    const quint64 changes = count->changes;
    TRVPagedIDs ids;
    ids.count = qsizetype(count->rows);
    ids.changed = [&file, changes] { return file.changeCount() != changes; };
    // A window is the clause's rows from a position on: without an order of its
    // own the statement yields them in the order of the whole list.
    ids.read = [recordClass = &recordClass, clause, dbPath, dbName](qsizetype from, qsizetype length) {
        TRVSqlClause window = clause;
        window.text += QStringLiteral(" limit :trvWindowLength offset :trvWindowStart");
        window.values.insert(QStringLiteral("trvWindowLength"), qint64(length < 0 ? -1 : length));
        window.values.insert(QStringLiteral("trvWindowStart"), qint64(from));
        return findIDs(*recordClass, window, dbPath, dbName);
    };
    return ids;
}

std::optional<TRVPersistentHelper::Found> TRVPersistentHelper::findByIDs(const QMetaObject& recordClass,
                                                                         const QList<qint64>& ids,
                                                                         const QString& dbPath,
                                                                         const QString& dbName)
{
    TRVDatabase& file = databaseFor(dbPath, dbName);
    TRVDatabase::Session session(file);
    // The rows of a window read again over a file nobody wrote since, as findIDs' window.
    const QString key = keptRowsKey(recordClass, ids);
    if (const std::optional<QVariant> kept = file.keptAnswer(key)) {
        Found found{classMapping(recordClass), kept->value<TRVDatabase::Rows>()};
        found.mapping.database = &file;
        return found;
    }
    auto mapping = setUp(recordClass, dbPath, dbName, true);
    if (!mapping)
        return std::nullopt;
    if (!mapping->made)
        return Found{*mapping, {}};
    const quint64 changes = file.changeCount();
    auto rows = TRVDataBaseHelper(file, mapping->table).findByIDs(ids);
    if (!rows)
        return std::nullopt;
    QHash<qint64, qsizetype> place;
    for (qsizetype index = 0; index < rows->size(); ++index)
        place.insert(rows->at(index).value(kIdColumn).toLongLong(), index);
    Found found{*mapping, {}};
    found.rows.reserve(rows->size());
    for (const qint64 id : ids) {
        const auto at = place.constFind(id);
        if (at != place.cend())
            found.rows.append(rows->at(*at));
    }
    if (ids.size() <= kMostRowsKept)
        file.keepAnswer(key, changes, QVariant::fromValue(found.rows));
    return found;
}

bool TRVPersistentHelper::remove(const QMetaObject& recordClass, const TRVSqlClause& clause,
                                 const QString& dbPath, const QString& dbName)
{
    TRVDatabase::Session session(databaseFor(dbPath, dbName));
    const auto mapping = setUp(recordClass, dbPath, dbName);
    if (!mapping)
        return false;
    return TRVDataBaseHelper(*mapping->database, mapping->table).removeBySQL(clause);
}

bool TRVPersistentHelper::replace(const QMetaObject& recordClass, const TRVSqlClause& clause,
                                  const QString& dbName, const std::function<void()>& writeRows)
{
    TRVDatabase& database = databaseFor({}, dbName);
    // One session: the transaction and every statement of the rows run on this
    // thread's one connection, under the file's lock.
    TRVDatabase::Session session(database);
    const auto mapping = setUp(recordClass, {}, dbName);
    if (!mapping)
        return false;
    return database.inTransaction([&] {
        // A row's writer may answer false for a row it refuses by design (one
        // without its key) and let a failed statement go unreported: the
        // file's own count of failures decides.
        const quint64 failures = database.failureCount();
        if (!TRVDataBaseHelper(database, mapping->table).removeBySQL(clause))
            return false;
        writeRows();
        return database.failureCount() == failures;
    });
}

bool TRVPersistentHelper::save(TRVPersistentData& record, const QString& dbPath, const QString& dbName)
{
    TRVDatabase::Session session(databaseFor(dbPath, dbName));
    const auto mapping = setUp(record.recordMetaObject(), dbPath, dbName);
    if (!mapping)
        return false;
    qint64 insertedId = 0;
    TRVDataBaseHelper table(*mapping->database, mapping->table);
    if (!table.saveRecord(mapping->columns, rowValues(*mapping, record), &insertedId))
        return false;
    if (record.m_pk <= 0)
        record.m_pk = insertedId;
    return true;
}

bool TRVPersistentHelper::removeRecord(const TRVPersistentData& record, const QString& dbPath,
                                       const QString& dbName)
{
    if (record.m_pk < 0)
        return false;
    return remove(record.recordMetaObject(),
                  TRVSqlClause(QStringLiteral("where id = :id"), {{kIdColumn, record.m_pk}}), dbPath, dbName);
}

bool TRVPersistentHelper::fill(const Mapping& mapping, TRVPersistentData& record, const TRVDatabase::Row& row)
{
    if (row.isEmpty())
        return false;
    record.m_pk = row.value(kIdColumn).toLongLong();
    void* gadget = record.gadget();
    // A row's columns come in the order of their names, as `byName` lists the class's.
    auto stored = row.cbegin();
    for (const qsizetype index : mapping.byName) {
        const QString& name = mapping.columns.at(index).name;
        while (stored != row.cend() && stored.key() < name)
            ++stored;
        if (stored == row.cend())
            break;
        if (stored.key() != name)
            continue;
        const QMetaProperty& property = mapping.properties.at(index);
        QVariant value;
        switch (property.metaType().id()) {
        case QMetaType::QString:
            // NULL (a column added after the row was written) loads as the null text.
            if (stored->isNull())
                value = QString();
            else if (stored->metaType().id() == QMetaType::QString)
                value = *stored;
            else
                value = stored->toString();
            break;
        case QMetaType::QByteArray:
            value = stored->toByteArray();
            break;
        case QMetaType::Int:
            value = stored->toInt();
            break;
        case QMetaType::Float:
            value = stored->toFloat();
            break;
        default:
            continue;
        }
        property.writeOnGadget(gadget, value);
    }
    return true;
}

QVariantMap TRVPersistentHelper::rowValues(const Mapping& mapping, const TRVPersistentData& record)
{
    QVariantMap values;
    if (record.m_pk > 0)
        values.insert(kIdColumn, record.m_pk);
    const void* gadget = record.gadget();
    for (const QMetaProperty& property : mapping.properties) {
        QVariant value = property.readOnGadget(gadget);
        // QtSql binds doubles as numbers but would pass a float on as text.
        if (value.typeId() == QMetaType::Float)
            value = static_cast<double>(value.toFloat());
        values.insert(QString::fromLatin1(property.name()), value);
    }
    return values;
}
