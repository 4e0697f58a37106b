/*
 * Exercises the SQLite wrapper on a small table that the fixture makes before each test: binding,
 * nulls, refused statements, nested transactions, two writing threads and repeated reads. Writes
 * go through update, which answers success or failure; reads go through query, which answers
 * optional rows keyed by column name, so a failed read differs from one that found nothing. The
 * database is looked up by its path at each call, so a lambda on another thread needs no
 * connection handed to it.
 */
#include "Persistence/TRVDatabase.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class Database : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running. The statement has no "if not
        // exists", so it also fails when the file still holds a table t: each test needs a fresh
        // file.
        ASSERT_TRUE(db().update(
            QStringLiteral("create table t (id integer primary key autoincrement, a text, b text)")));
    }

    static TRVDatabase& db()
    {
        return TRVDatabase::at(testing_support::homeFolder() + QStringLiteral("/wrapper.sqlite3"));
    }

    static int count()
    {
        // An aggregate without "group by" yields one row even from an empty table, so first() has
        // a row to read. A failed query gives -1, which no count can be.
        const auto rows = db().query(QStringLiteral("select count(*) as n from t"));
        return rows ? rows->first().value(QStringLiteral("n")).toInt() : -1;
    }
};

} // namespace

TEST_F(Database, NamedParametersBindOutsideQuotesOnly)
{
    qint64 id = 0;
    // The :v inside the quoted literal must be stored as written, and neither the apostrophe in
    // the value nor the map entry without a matching parameter may make the statement fail.
    ASSERT_TRUE(db().update(QStringLiteral("insert into t (a, b) values (:v, ':v -- not a parameter')"),
                            {{QStringLiteral("v"), QStringLiteral("Xi'an")}, {QStringLiteral("unused"), 1}},
                            &id));
    EXPECT_EQ(id, 1);
    const auto rows = db().query(QStringLiteral("select a, b from t where a = :v or b = :v"),
                                 {{QStringLiteral("v"), QStringLiteral("Xi'an")}});
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("a")).toString(), QStringLiteral("Xi'an"));
    EXPECT_EQ(rows->first().value(QStringLiteral("b")).toString(), QStringLiteral(":v -- not a parameter"));
}

TEST_F(Database, NullReadsAsNullAndAbsentTextBindsAsEmptyText)
{
    ASSERT_TRUE(db().update(QStringLiteral("insert into t (a, b) values (:a, NULL)"),
                            {{QStringLiteral("a"), QString()}}));
    const auto rows = db().query(QStringLiteral("select a, b, a is null as anull from t"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_FALSE(rows->first().value(QStringLiteral("b")).isValid());
    // A NULL column keeps its key with an invalid value, which tells it from a column the select
    // did not name.
    EXPECT_TRUE(rows->first().contains(QStringLiteral("b")));
    EXPECT_EQ(rows->first().value(QStringLiteral("anull")).toInt(), 0);
}

TEST_F(Database, StatementsThatCannotRunAnswerFailure)
{
    struct Case
    {
        const char* sql;
        QVariantMap parameters;
    };
    const Case cases[] = {
        {"insert into t (a) values (:a)", {}},               // parameter without a value
        {"insert into nosuchtable (a) values (1)", {}},      // unknown table
        {"insert into t (a) values (1); delete from t", {}}, // a second statement
        {"select from", {}},                                 // not SQL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_FALSE(db().update(QString::fromLatin1(c.sql), c.parameters));
        EXPECT_FALSE(db().query(QString::fromLatin1(c.sql), c.parameters).has_value());
        EXPECT_FALSE(db().lastError().isEmpty());
    }
    // The third statement starts with a valid insert, so zero rows shows that the pair was refused
    // whole and not run halfway.
    EXPECT_EQ(count(), 0);
}

TEST_F(Database, TransactionsCommitOrRollBackAndNest)
{
    EXPECT_FALSE(db().inTransaction([] {
        db().update(QStringLiteral("insert into t (a) values ('undone')"));
        return false;
    }));
    EXPECT_EQ(count(), 0);

    EXPECT_TRUE(db().inTransaction([] {
        db().update(QStringLiteral("insert into t (a) values ('outer')"));
        // The inner block takes back only its own insert. Its false becomes true through !inner,
        // so the outer block commits and 'outer' alone remains.
        const bool inner = db().inTransaction([] {
            db().update(QStringLiteral("insert into t (a) values ('inner')"));
            return false;
        });
        return !inner;
    }));
    const auto rows = db().query(QStringLiteral("select a from t"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("a")).toString(), QStringLiteral("outer"));
}

TEST_F(Database, ThreadsWriteThroughConnectionsOfTheirOwn)
{
    constexpr int kRows = 40;
    // The results of update are dropped here; a write lost while the two threads compete shows
    // later as a total below 80.
    auto writer = [](const QString& who) {
        for (int i = 0; i < kRows; ++i)
            db().update(QStringLiteral("insert into t (a, b) values (:who, :i)"),
                        {{QStringLiteral("who"), who}, {QStringLiteral("i"), i}});
    };
    std::thread worker(writer, QStringLiteral("worker"));
    writer(QStringLiteral("main"));
    worker.join();
    EXPECT_EQ(count(), 2 * kRows);
    const auto rows = db().query(QStringLiteral("select count(*) as n from t where a = 'worker'"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->first().value(QStringLiteral("n")).toInt(), kRows);
}

// The same read runs again and again (every opening of a screen asks it):
// each time it answers with its own values and the file as it stands now,
// after rows, columns or the whole table changed, and it leaves the file free
// for a write of another thread.
TEST_F(Database, ARepeatedReadAnswersWhatTheFileHoldsNow)
{
    // The statement text is the same at each call and only the bound value differs, so a value,
    // row or column list left from an earlier run would show.
    const auto read = [](const QString& a) {
        return db().query(QStringLiteral("select * from t where a = :a"), {{QStringLiteral("a"), a}});
    };
    ASSERT_TRUE(db().update(QStringLiteral("insert into t (a, b) values ('x', 'first')")));
    auto rows = read(QStringLiteral("x"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("b")).toString(), QStringLiteral("first"));
    // A leftover binding would bring back the 'x' row here. No match is a success with an empty
    // list.
    rows = read(QStringLiteral("y"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->isEmpty());

    ASSERT_TRUE(db().update(QStringLiteral("alter table t add column c text")));
    ASSERT_TRUE(db().update(QStringLiteral("update t set c = 'added'")));
    rows = read(QStringLiteral("x"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("c")).toString(), QStringLiteral("added"));

    ASSERT_TRUE(db().update(QStringLiteral("drop table t")));
    ASSERT_TRUE(db().update(QStringLiteral("create table t (id integer primary key, a text, d integer)")));
    ASSERT_TRUE(db().update(QStringLiteral("insert into t (a, d) values ('x', 7)")));
    rows = read(QStringLiteral("x"));
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("d")).toInt(), 7);
    EXPECT_FALSE(rows->first().contains(QStringLiteral("b")));

    bool written = false;
    // The thread is joined at once, so written is set before it is read. A lock left over from the
    // reads above would stand in this insert's way.
    std::thread([&written] { written = db().update(QStringLiteral("insert into t (a) values ('w')")); }).join();
    EXPECT_TRUE(written) << db().lastError().toStdString();
    rows = read(QStringLiteral("w"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 1);

    // A read of a table not there fails every time, and reads once the table is made.
    const QString other = QStringLiteral("select * from u");
    EXPECT_FALSE(db().query(other).has_value());
    EXPECT_FALSE(db().query(other).has_value());
    ASSERT_TRUE(db().update(QStringLiteral("create table u (v text)")));
    rows = db().query(other);
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->isEmpty());
}
