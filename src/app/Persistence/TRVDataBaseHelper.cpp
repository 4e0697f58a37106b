/*
 * Builds and runs the SQL for one table: its creation and rebuilding, its indexes, and the
 * finding, counting, saving and deleting of rows. Table and column names are quoted into the
 * statement, while values travel separately as named parameters. A clause's text is inserted as it
 * stands, so it must be valid SQL following the table name, with its values bound. The finds by
 * clause, the counts and the saves rely on the id column that createStatement puts into every
 * table.
 */
#include "Persistence/TRVDataBaseHelper.h"

#include "Persistence/TRVSqlClause.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {
const QString kId = QStringLiteral("id");

// Leaves id out so that a list read from the database, which has it, compares equal to a declared
// list, which does not.
QSet<QString> namesWithoutId(const TRVColumns& columns)
{
    QSet<QString> names;
    for (const TRVColumn& column : columns) {
        if (column.name != kId)
            names.insert(column.name);
    }
    return names;
}
} // namespace

TRVDataBaseHelper::TRVDataBaseHelper(TRVDatabase& database, QString tableName)
    : m_database(database), m_table(std::move(tableName))
{
}

// A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
QString TRVDataBaseHelper::quoted(const QString& identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The list includes id. SQLite answers table_info for an unknown table with no rows, so a missing
// table gives an empty list; none means that the query failed.
std::optional<TRVColumns> TRVDataBaseHelper::tableColumns() const
{
    const auto rows = m_database.query(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(m_table)));
    if (!rows)
        return std::nullopt;
    TRVColumns columns;
    for (const TRVDatabase::Row& row : *rows)
        columns.append(
            {row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("type")).toString()});
    return columns;
}

// The id column is added here, so the given columns must not list it: SQLite refuses a duplicate
// column. A column "name" of type "text" in table "t" gives CREATE TABLE "t"(id integer primary
// key autoincrement,"name" text).
QString TRVDataBaseHelper::createStatement(const QString& table, const TRVColumns& columns) const
{
    QStringList definitions{QStringLiteral("id integer primary key autoincrement")};
    for (const TRVColumn& column : columns)
        definitions.append(quoted(column.name) + QLatin1Char(' ') + column.type);
    return QStringLiteral("CREATE TABLE %1(%2)").arg(quoted(table), definitions.join(QLatin1Char(',')));
}

bool TRVDataBaseHelper::createTable(const TRVColumns& columns)
{
    if (m_table.isEmpty() || columns.isEmpty())
        return false;
    return m_database.update(createStatement(m_table, columns));
}

// Compares column names only, so a changed type or order alone leaves the table as it is.
// Otherwise the table is rebuilt. Its indexes follow the renamed old table and vanish when that is
// dropped, so they have to be created again afterwards.
bool TRVDataBaseHelper::updateTable(const TRVColumns& oldColumns, const TRVColumns& newColumns)
{
    if (m_table.isEmpty() || newColumns.isEmpty())
        return false;
    const QSet<QString> oldNames = namesWithoutId(oldColumns);
    if (oldNames == namesWithoutId(newColumns))
        return true;

    // From old columns a, b to new columns a, c only a is carried over: b is lost and c starts
    // without the old rows' values. The id is never in this list, so the copied rows are numbered
    // anew.
    QStringList common;
    for (const TRVColumn& column : newColumns) {
        if (oldNames.contains(column.name))
            common.append(quoted(column.name));
    }
    const QString temporary = QStringLiteral("TEMP_") + m_table;
    // The order matters: the old table must give up its name before the new one can take it, and
    // it is dropped only once its rows are copied.
    return m_database.inTransaction([&] {
        if (!m_database.update(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(m_table), quoted(temporary))))
            return false;
        if (!m_database.update(createStatement(m_table, newColumns)))
            return false;
        // With no column in common there is nothing to carry: the rebuilt table starts empty.
        if (!common.isEmpty()) {
            // The same list names the target and the source columns, so values land in the right
            // column even if the two tables order them differently.
            const QString names = common.join(QLatin1Char(','));
            if (!m_database.update(QStringLiteral("INSERT INTO %1(%2) SELECT %2 FROM %3")
                                       .arg(quoted(m_table), names, quoted(temporary))))
                return false;
        }
        return m_database.update(QStringLiteral("DROP TABLE %1").arg(quoted(temporary)));
    });
}

bool TRVDataBaseHelper::createIndex(const QStringList& columns)
{
    return makeIndex(columns, m_table + QStringLiteral("_by_") + columns.join(QLatin1Char('_')), false);
}

// For table "t" and columns a, b this gives t_key_a_b, while createIndex uses t_by_a_b, so a plain
// and a unique index on the same columns can coexist.
QString TRVDataBaseHelper::uniqueIndexName(const QString& table, const QStringList& columns)
{
    return table + QStringLiteral("_key_") + columns.join(QLatin1Char('_'));
}

bool TRVDataBaseHelper::createUniqueIndex(const QStringList& columns)
{
    return makeIndex(columns, uniqueIndexName(m_table, columns), true);
}

// A failed query counts as not found.
bool TRVDataBaseHelper::indexExists(TRVDatabase& database, const QString& name)
{
    const auto made =
        database.query(QStringLiteral("select 1 from sqlite_master where type = 'index' and name = :name"),
                       {{QStringLiteral("name"), name}});
    return made && !made->isEmpty();
}

// An existing index is recognised by its name alone; its columns and uniqueness are not compared.
// Creating a unique index fails if the rows already hold duplicates.
bool TRVDataBaseHelper::makeIndex(const QStringList& columns, const QString& name, bool unique)
{
    if (m_table.isEmpty() || columns.isEmpty())
        return false;
    // Only read when the index is there, as it is at every start but the first.
    if (indexExists(m_database, name))
        return true;
    QStringList names;
    for (const QString& column : columns)
        names.append(quoted(column));
    return m_database.update(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3(%4)")
                                 .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoted(name), quoted(m_table),
                                      names.join(QLatin1Char(','))));
}

std::optional<TRVDatabase::Rows> TRVDataBaseHelper::findBySQL(const TRVSqlClause& clause) const
{
    return m_database.query(QStringLiteral("select * from %1 %2").arg(quoted(m_table), clause.text),
                            clause.values);
}

// The limit is appended to the clause, which therefore must not end with a limit of its own. None
// stands both for a failed query and for no matching row.
std::optional<TRVDatabase::Row> TRVDataBaseHelper::findFirstBySQL(const TRVSqlClause& clause) const
{
    const auto rows = findBySQL(TRVSqlClause(clause.text + QStringLiteral(" limit 0,1"), clause.values));
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

std::optional<QList<qint64>> TRVDataBaseHelper::findIDsBySQL(const TRVSqlClause& clause) const
{
    // The inner select is the one findBySQL runs, so its rows come in the same order.
    const auto rows = m_database.query(
        QStringLiteral("select group_concat(id) as ids from (select id from %1 %2)").arg(quoted(m_table), clause.text),
        clause.values);
    // None means failure only; with no matching row group_concat yields NULL, which reads as empty
    // text and gives an empty list.
    if (!rows)
        return std::nullopt;
    QList<qint64> ids;
    const QString text = rows->isEmpty() ? QString() : rows->first().value(QStringLiteral("ids")).toString();
    // Read digit by digit, without a list of pieces: for a list of thousands the pieces
    // and their conversions cost a sixth of the statement.
    ids.reserve(text.count(QLatin1Char(',')) + 1);
    // For "12,-3" the digits build 1, then 12; the comma stores 12 and resets the state; the minus
    // sets the sign and 3 is stored as -3. inId keeps empty text from adding a 0.
    qint64 id = 0;
    bool negative = false;
    bool inId = false;
    const auto end = [&] {
        if (inId)
            ids.append(negative ? -id : id);
        id = 0;
        negative = inId = false;
    };
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= u'0' && unit <= u'9') {
            id = id * 10 + (unit - u'0');
            inId = true;
        } else if (unit == u'-' && !inId) {
            negative = true;
        } else {
            end();
        }
    }
    // No comma follows the last id, so it is stored here.
    end();
    return ids;
}

std::optional<qint64> TRVDataBaseHelper::countBySQL(const TRVSqlClause& clause) const
{
    // A clause that ends grouping by one column yields a row a group: the column's
    // distinct values, and one more when some rows have none (NULL is a group of
    // its own). Counted so, SQLite walks an index of the column without making
    // the groups (a cached book of 5,000 entries counted in a third of the time).
    static const QRegularExpression groupedByOneColumn(
        QStringLiteral(R"(^\s*(?:where\s+(.*?))?\s*\bgroup\s+by\s+("?[A-Za-z_][A-Za-z0-9_]*"?)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString statement;
    // The pattern must reach the clause's end, so a second column, a having, an order or a limit
    // after the group falls through to the general count.
    const QRegularExpressionMatch grouped = groupedByOneColumn.match(clause.text);
    if (grouped.hasMatch()) {
        const QString column = grouped.captured(2);
        const QString condition = grouped.captured(1).trimmed();
        // The brackets keep an "or" in the condition together; without them the "and ... is null"
        // added below would bind to its last part only.
        const QString where = condition.isEmpty() ? QString() : QStringLiteral("where (%1)").arg(condition);
        const QString noValue = condition.isEmpty() ? QStringLiteral("where %1 is null").arg(column)
                                                    : QStringLiteral("%1 and %2 is null").arg(where, column);
        // For the column values A, A, B, NULL the distinct count is 2 and exists adds 1, giving 3
        // groups.
        statement = QStringLiteral("select count(distinct %1) + exists(select 1 from %2 %3) as n from %2 %4")
                        .arg(column, quoted(m_table), noValue, where);
    } else {
        // Counting over the inner select respects the clause's own limit and grouping: "limit 10"
        // on 50 rows gives 10.
        statement = QStringLiteral("select count(*) as n from (select id from %1 %2)").arg(quoted(m_table), clause.text);
    }
    const auto rows = m_database.query(statement, clause.values);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first().value(QStringLiteral("n")).toLongLong();
}

// Rows come in no promised order, not that of the ids. An unknown id yields no row and a repeated
// one yields a single row.
std::optional<TRVDatabase::Rows> TRVDataBaseHelper::findByIDs(const QList<qint64>& ids) const
{
    if (ids.isEmpty())
        return TRVDatabase::Rows();
    TRVSqlClause clause;
    clause.text = QStringLiteral("where id in (%1)").arg(clause.bindEach(QStringLiteral("id"), ids));
    return findBySQL(clause);
}

// Updates when values has the key "id", whatever it holds, and inserts otherwise; insertedId is
// passed on only for an insert. An update assigns every listed column, not just those present in
// values.
bool TRVDataBaseHelper::saveRecord(const TRVColumns& columns, const QVariantMap& values, qint64* insertedId)
{
    if (m_table.isEmpty() || columns.isEmpty())
        return false;
    QStringList names;
    QStringList parameters;
    QStringList assignments;
    for (const TRVColumn& column : columns) {
        // An insert leaves id to autoincrement, and an update uses it only to find the row.
        if (column.name == kId)
            continue;
        names.append(quoted(column.name));
        // Parameters carry the bare column name, so the keys of values must be spelled like the
        // columns.
        parameters.append(QLatin1Char(':') + column.name);
        assignments.append(quoted(column.name) + QStringLiteral("=:") + column.name);
    }
    if (values.contains(kId)) {
        return m_database.update(QStringLiteral("update %1 set %2 where id=:id")
                                     .arg(quoted(m_table), assignments.join(QStringLiteral(" , "))),
                                 values);
    }
    return m_database.update(
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(quoted(m_table), names.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))),
        values, insertedId);
}

// An empty clause deletes every row of the table.
bool TRVDataBaseHelper::removeBySQL(const TRVSqlClause& clause)
{
    return m_database.update(QStringLiteral("delete from %1 %2").arg(quoted(m_table), clause.text),
                             clause.values);
}
