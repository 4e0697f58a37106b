/*
 * Pins down what the TRVNullSafe readers return for a QVariant that is null, absent or of another
 * kind than the one asked for. The samples come from parsed JSON and an in-memory SQLite row, next
 * to a few built by hand. Whatever cannot be read as the wanted kind gives that kind's empty
 * value: "", 0, 0.0, false, or an empty list or map.
 */
#include "Common/TRVNullSafe.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Values as they really arrive: parsed from a reply, read from a table.
QVariantMap replyFields()
{
    return QJsonDocument::fromJson(R"({"null": null, "text": "12", "fraction": 3.9, "big": 1718000000123,
        "yes": true, "no": false, "list": [1, 2], "map": {"a": 1}, "word": "abc", "empty": ""})")
        .toVariant()
        .toMap();
}

QVariantList nullColumns()
{
    // A fresh name for each call, because addDatabase() replaces a connection that already has the
    // same name.
    const QString name = QUuid::createUuid().toString();
    QVariantList values;
    {
        // The database handle and the query live in this inner block because both must be gone
        // before removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE t (s TEXT, i INTEGER, r REAL)"));
            query.exec(QStringLiteral("INSERT INTO t VALUES (NULL, NULL, NULL)"));
            query.exec(QStringLiteral("SELECT s, i, r FROM t"));
            if (query.next())
                values = {query.value(0), query.value(1), query.value(2)};
        }
    }
    QSqlDatabase::removeDatabase(name);
    return values;
}

} // namespace

TEST(NullSafe, NullsFromRepliesAndTablesReadAsEmpty)
{
    const QVariantMap reply = replyFields();
    // Qt keeps these apart: a default QVariant and a missing key are invalid, while a JSON null
    // becomes a valid QVariant holding nullptr.
    QVariantList nulls = {QVariant(), reply.value(QStringLiteral("null")),
                          reply.value(QStringLiteral("missing"))};
    const QVariantList columns = nullColumns();
    // A failed open or query returns an empty list, and the loop would then pass without having
    // seen a single column.
    ASSERT_EQ(columns.size(), 3);
    nulls += columns;
    for (qsizetype i = 0; i < nulls.size(); ++i) {
        SCOPED_TRACE(i);
        const QVariant& value = nulls[i];
        EXPECT_TRUE(TRVNullSafe::isNull(value));
        EXPECT_TRUE(TRVNullSafe::text(value).isEmpty());
        EXPECT_EQ(TRVNullSafe::integer(value), 0);
        EXPECT_EQ(TRVNullSafe::number(value), 0.0);
        EXPECT_FALSE(TRVNullSafe::boolean(value));
        EXPECT_TRUE(TRVNullSafe::list(value).isEmpty());
        EXPECT_TRUE(TRVNullSafe::map(value).isEmpty());
    }
    // An empty text reads like a null through text(), but isNull() must still tell them apart.
    EXPECT_FALSE(TRVNullSafe::isNull(reply.value(QStringLiteral("empty"))));
}

TEST(NullSafe, ValuesOfEveryKindReadThroughEachReader)
{
    const QVariantMap reply = replyFields();
    const struct
    {
        const char* key;
        // Flags read as "1" and "0", not as the "true" and "false" of QVariant::toString().
        const char* text;
        // 3.9 is cut to 3, not rounded to 4, and 1718000000123 does not fit in 32 bits.
        qint64 integer;
        double number;
        bool boolean;
        qsizetype listSize;
        qsizetype mapSize;
    } cases[] = {
        {"text", "12", 12, 12.0, true, 0, 0},
        {"fraction", "3.9", 3, 3.9, true, 0, 0},
        {"big", "1718000000123", 1718000000123, 1718000000123.0, true, 0, 0},
        {"yes", "1", 1, 1.0, true, 0, 0},
        {"no", "0", 0, 0.0, false, 0, 0},
        {"list", "", 0, 0.0, false, 2, 0},
        {"map", "", 0, 0.0, false, 0, 1},
        {"word", "abc", 0, 0.0, false, 0, 0},
        {"empty", "", 0, 0.0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        EXPECT_EQ(TRVNullSafe::text(reply, key), QLatin1String(c.text));
        EXPECT_EQ(TRVNullSafe::integer(reply, key), c.integer);
        EXPECT_DOUBLE_EQ(TRVNullSafe::number(reply, key), c.number);
        EXPECT_EQ(TRVNullSafe::boolean(reply, key), c.boolean);
        EXPECT_EQ(TRVNullSafe::list(reply, key).size(), c.listSize);
        EXPECT_EQ(TRVNullSafe::map(reply, key).size(), c.mapSize);
    }
}

TEST(NullSafe, TextsReadAsNumbersAndFlags)
{
    const struct
    {
        QVariant value;
        // Fractions are cut toward zero, so "-3.5" gives -3, not -4. 9007199254740993 is 2^53 + 1
        // and would come back as ...992 if it went through a double.
        qint64 integer;
        // "true" and "YES" are true although their integer is 0, so the flag cannot be derived
        // from integer() alone.
        bool boolean;
    } cases[] = {
        {QStringLiteral(" 7 "), 7, true},
        {QStringLiteral("-3.5"), -3, true},
        {QStringLiteral("9007199254740993"), 9007199254740993LL, true}, // beyond a double's precision
        {QStringLiteral("true"), 0, true},
        {QStringLiteral("YES"), 0, true},
        {QStringLiteral("false"), 0, false},
        {QStringLiteral("0"), 0, false},
        {QStringLiteral("1e999"), 0, false}, // not a finite number
        {QVariant(9007199254740993LL), 9007199254740993LL, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(TRVNullSafe::integer(c.value), c.integer);
        EXPECT_EQ(TRVNullSafe::boolean(c.value), c.boolean);
    }
}
