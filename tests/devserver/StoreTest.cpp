/*
 * Checks the database layer and the sample data on real files in the test's home folder. The store
 * tests cover creating and reopening the schema, refusing a newer file, binding values and rolling
 * back. The seed tests fill a new store and look at the rows through count() or a query. The
 * expected row counts rely on the folder being empty when a test starts.
 */
#include "TestSupport.h"
#include "seed/Seed.h"
#include "store/Schema.h"
#include "store/Store.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using devserver::Store;

namespace {

QString dataFolder() { return testing_support::homeFolder() + QStringLiteral("/store"); }

// Gives -1 when the query fails, so a missing table is not mistaken for an empty one. The table
// name is joined into the SQL because names cannot be bound as values; pass fixed names only.
qlonglong count(const Store& store, const QString& table)
{
    const auto rows = store.select(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table);
    return rows && !rows->isEmpty() ? rows->first().value(QStringLiteral("n")).toLongLong() : -1;
}

} // namespace

TEST(Store, CreatesTheNewestSchemaAndKeepsRowsAcrossReopening)
{
    {
        // The block destroys this store before the next one opens, so the row found later must
        // have come from the file.
        Store store;
        ASSERT_TRUE(store.open(dataFolder())) << store.errorString().toStdString();
        // The version equals the number of schema steps, so adding a step needs no change here.
        EXPECT_EQ(store.schemaVersion(), devserver::schemaSteps().size());
        ASSERT_TRUE(store.exec(QStringLiteral("INSERT INTO banner (imageUrl, regionCode, languageCode) VALUES (:i, 'CN', 'zh_CN')"),
                               {{QStringLiteral("i"), QStringLiteral("x.png")}}));
    }
    Store reopened;
    ASSERT_TRUE(reopened.open(dataFolder()));
    EXPECT_EQ(reopened.schemaVersion(), devserver::schemaSteps().size());
    EXPECT_EQ(count(reopened, QStringLiteral("banner")), 1);
}

TEST(Store, RefusesAFileWrittenByANewerProgram)
{
    {
        Store store;
        ASSERT_TRUE(store.open(dataFolder()));
        // SQLite keeps user_version in the database file, and the store compares it with the
        // version it knows. 999 stands for a schema far ahead of the steps there are.
        ASSERT_TRUE(store.exec(QStringLiteral("PRAGMA user_version = 999")));
    }
    Store store;
    EXPECT_FALSE(store.open(dataFolder()));
    EXPECT_TRUE(store.errorString().contains(QStringLiteral("999")));
}

TEST(Store, BindsValuesAndRollsBackAFailedTransaction)
{
    Store store;
    ASSERT_TRUE(store.open(dataFolder()));
    // The quote would end a string literal if the value were pasted into the SQL. Bound, it is
    // stored and found again letter by letter.
    const QString hostile = QStringLiteral("Xi'an'); DROP TABLE waybill; --");
    ASSERT_TRUE(store.exec(QStringLiteral("INSERT INTO waybill (waybillNo, sourceCityName) VALUES (:no, :city)"),
                           {{QStringLiteral("no"), QStringLiteral("1")}, {QStringLiteral("city"), hostile}}));
    const auto rows = store.select(QStringLiteral("SELECT sourceCityName FROM waybill WHERE sourceCityName = :city"),
                                   {{QStringLiteral("city"), hostile}});
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->first().value(QStringLiteral("sourceCityName")), hostile);

    // The first insert succeeds and the second fails, so the callback returns false and the
    // transaction must undo both.
    EXPECT_FALSE(store.transaction([&] {
        store.exec(QStringLiteral("INSERT INTO waybill (waybillNo) VALUES ('2')"));
        return store.exec(QStringLiteral("INSERT INTO no_such_table VALUES (1)"));
    }));
    // Only waybill '1' from before the transaction is left; a count of 2 would mean that '2' had
    // been kept.
    EXPECT_EQ(count(store, QStringLiteral("waybill")), 1);
    // A failed query gives no value at all, unlike one that finds no rows, and leaves its reason
    // in errorString().
    EXPECT_FALSE(store.select(QStringLiteral("SELECT * FROM no_such_table")).has_value());
    EXPECT_FALSE(store.errorString().isEmpty());
}

TEST(Seed, FillsOnlyTheFamiliesThatAreEmpty)
{
    Store store;
    ASSERT_TRUE(store.open(dataFolder()));
    ASSERT_TRUE(devserver::seedStore(store));
    const QStringList tables = {QStringLiteral("system_url"), QStringLiteral("banner"), QStringLiteral("waybill"),
                                QStringLiteral("waybill_route")};
    QMap<QString, qlonglong> first;
    for (const QString& table : tables) {
        first.insert(table, count(store, table));
        EXPECT_GT(first.value(table), 0) << table.toStdString();
    }

    // Seeding again must add nothing, as each of these tables already has rows.
    ASSERT_TRUE(devserver::seedStore(store));
    for (const QString& table : tables)
        EXPECT_EQ(count(store, table), first.value(table)) << table.toStdString();

    ASSERT_TRUE(store.exec(QStringLiteral("DELETE FROM banner")));
    // One table is emptied and another cut down to a single row, which shows that a family is
    // refilled when it is empty and not when it is merely short of rows.
    ASSERT_TRUE(store.exec(QStringLiteral("DELETE FROM system_url WHERE urlKey <> 'QUBIXurl'")));
    ASSERT_TRUE(devserver::seedStore(store));
    EXPECT_EQ(count(store, QStringLiteral("banner")), first.value(QStringLiteral("banner")));
    EXPECT_EQ(count(store, QStringLiteral("system_url")), 1); // not empty: left as the user made it
    EXPECT_EQ(count(store, QStringLiteral("waybill")), first.value(QStringLiteral("waybill")));
}

TEST(Seed, GivesWaybillsOfEveryStatusTheScreensTellApart)
{
    Store store;
    ASSERT_TRUE(store.open(dataFolder()));
    ASSERT_TRUE(devserver::seedStore(store));
    // The LEFT JOIN keeps waybills without a route. COUNT(r.id) skips the NULL it gives them and
    // yields 0 steps, where COUNT(*) would yield 1.
    const auto waybills = store.select(QStringLiteral(
        "SELECT w.waybillNo, w.waybillStatus, w.wqsImageTag, w.isSms, COUNT(r.id) AS steps"
        " FROM waybill w LEFT JOIN waybill_route r ON r.waybillNo = w.waybillNo GROUP BY w.waybillNo"));
    ASSERT_TRUE(waybills.has_value());
    QSet<QString> statuses;
    bool routeless = false;
    bool imageWithoutSms = false;
    bool imageWithSms = false;
    for (const QVariantMap& w : *waybills) {
        const QString number = w.value(QStringLiteral("waybillNo")).toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{12}$")).match(number).hasMatch()) << number.toStdString();
        // A NULL status reads as an empty string and equals the QString() looked for below.
        statuses.insert(w.value(QStringLiteral("waybillStatus")).toString());
        routeless = routeless || w.value(QStringLiteral("steps")).toInt() == 0;
        const bool image = w.value(QStringLiteral("wqsImageTag")) == QStringLiteral("Y");
        // An image counts as "without SMS" only when isSms is exactly 'N'; any other value, NULL
        // included, falls to the flag below.
        imageWithoutSms = imageWithoutSms || (image && w.value(QStringLiteral("isSms")) == QStringLiteral("N"));
        imageWithSms = imageWithSms || (image && w.value(QStringLiteral("isSms")) != QStringLiteral("N"));
    }
    EXPECT_TRUE(statuses.contains(QStringLiteral("4")));  // delivered
    EXPECT_TRUE(statuses.contains(QString()));            // exception
    EXPECT_GE(statuses.size(), 4);                        // and several stages on the way
    EXPECT_TRUE(routeless);
    EXPECT_TRUE(imageWithoutSms);
    EXPECT_TRUE(imageWithSms);

    const auto marked = store.select(QStringLiteral("SELECT routeMsg FROM waybill_route WHERE routeMsg LIKE '%<%>%'"));
    ASSERT_TRUE(marked.has_value());
    EXPECT_FALSE(marked->isEmpty()) << "route texts with markup, for the client's cleaning";
}
