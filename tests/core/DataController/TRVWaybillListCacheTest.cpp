#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "Persistence/TRVPersistentHelper.h"
#include "Persistence/TRVPersistentManager.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using Row = TRVWaybillPersistentData;

// Country codes as the settings store keeps them.
constexpr int kCacheChina = 0;
constexpr int kCacheHongKong = 2;

Row row(const QString& number, const QString& status, const QString& isSigned, const QString& isSendOut)
{
    Row r;
    r.setWaybillID(number);
    r.setWaybillStatus(status);
    r.setIsSigned(isSigned);
    r.setIsSendOut(isSendOut);
    r.setCountryCode(Row::currentCountryCode());
    r.setSourceCityName(QStringLiteral("上海市"));
    return r;
}

QStringList numbers(const QList<Row>& rows)
{
    QStringList list;
    for (const Row& r : rows)
        list << r.waybillID();
    return list;
}

QStringList everyNumber() { return numbers(Row::findBySQL()); }

// The numbers in the table file as another connection reads them: what a
// restarted application would find.
QStringList numbersOnDisk()
{
    QStringList list;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("waybill-cache-reader"));
        db.setDatabaseName(TRVPersistentHelper::databaseFilePath({}, Row::defaultDatabaseName()));
        EXPECT_TRUE(db.open());
        QSqlQuery query(QStringLiteral("select waybillID from TRVWaybillPersistentData order by id"), db);
        while (query.next())
            list << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("waybill-cache-reader"));
    return list;
}

} // namespace

TEST(WaybillListCache, PartitionsAreReadByKindSideAndTheCurrentCountry)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    store.setM_countryCode(kCacheChina);
    ASSERT_TRUE(row("R-delivered", "4", "1", "0").update());
    ASSERT_TRUE(row("R-open", "2", "0", "0").update());
    ASSERT_TRUE(row("S-delivered", "4", "1", "1").update());
    ASSERT_TRUE(row("S-open", "1", "0", "1").update());

    struct Case
    {
        int kind, side;
        QStringList expected;
    };
    const Case cases[] = {{1, 0, {"R-delivered"}}, {0, 0, {"R-open"}}, {1, 1, {"S-delivered"}}, {0, 1, {"S-open"}},
                          {2, 0, {"R-open"}},      {0, 7, {"R-open"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << c.side);
        EXPECT_EQ(numbers(Row::findCacheWaybillWithType(c.kind, c.side)), c.expected);
    }

    store.setM_countryCode(kCacheHongKong);
    EXPECT_TRUE(Row::findCacheWaybillWithType(1, 0).isEmpty()) << "rows of another country are not read";
    EXPECT_TRUE(Row::deleteCacheWaybillWithType(1, 0));
    EXPECT_EQ(everyNumber().size(), 4) << "nor cleared";
    EXPECT_EQ(numbersOnDisk(), (QStringList{"R-delivered", "R-open", "S-delivered", "S-open"}));
}

TEST(WaybillListCache, ClearingAPartitionRefusesKindsAndSidesOutsideZeroAndOne)
{
    ASSERT_TRUE(row("A", "1", "0", "0").update());
    ASSERT_TRUE(row("B", "4", "1", "0").update());
    struct Case
    {
        int kind, side;
        bool answer;
        QStringList left;
    };
    const Case cases[] = {{2, 0, false, {"A", "B"}}, {-1, 0, false, {"A", "B"}}, {0, 2, false, {"A", "B"}},
                          {0, 1, true, {"A", "B"}},  {0, 0, true, {"B"}},        {1, 0, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << c.side);
        EXPECT_EQ(Row::deleteCacheWaybillWithType(c.kind, c.side), c.answer);
        EXPECT_EQ(everyNumber(), c.left);
    }
}

TEST(WaybillListCache, OneRowPerNumberWhoeverWritesIt)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    store.setM_countryCode(kCacheHongKong);
    Row hongKong = row("612345678901", "2", "0", "0");
    hongKong.setBookDeliveryDateTime(QStringLiteral("2026-12-13 10:00"));
    hongKong.setReverveStatus(QStringLiteral("1"));
    hongKong.setStoreName(QStringLiteral("旺角"));
    ASSERT_TRUE(hongKong.update());
    ASSERT_TRUE(row("612345678999", "1", "0", "0").update());

    store.setM_countryCode(kCacheChina);
    Row sent = row("612345678901", "4", "0", "1"); // the undelivered list writes a delivered status
    sent.setRemainingTime(QStringLiteral("86400"));
    ASSERT_TRUE(sent.update());

    const QList<Row> rows = Row::findBySQL();
    ASSERT_EQ(rows.size(), 2);
    const Row& first = rows.first();
    EXPECT_EQ(first.waybillID(), QStringLiteral("612345678901")) << "it keeps its place";
    EXPECT_EQ(first.isSendOut(), QStringLiteral("1"));
    EXPECT_EQ(first.isSigned(), QStringLiteral("1")) << "the status written decides the kind";
    EXPECT_EQ(first.countryCode(), QStringLiteral("CN"));
    EXPECT_EQ(first.remainingTime(), QStringLiteral("86400"));
    EXPECT_EQ(first.bookDeliveryDateTime(), QStringLiteral("")) << "columns the writer leaves out are emptied";
    EXPECT_EQ(first.reverveStatus(), QStringLiteral(""));
    EXPECT_EQ(first.storeName(), QStringLiteral(""));
    EXPECT_TRUE(Row::findCacheWaybillWithType(0, 0).isEmpty()) << "it left the received partition";
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(1, 1)), QStringList{"612345678901"});

    Row fresh = row("612345678950", "4", "0", "0");
    ASSERT_TRUE(fresh.update());
    EXPECT_EQ(Row::findBySQL().last().isSigned(), QStringLiteral("0")) << "a new row keeps the kind it carries";

    Row unnamed = row("", "1", "0", "0");
    EXPECT_FALSE(unnamed.update());
    EXPECT_EQ(everyNumber().size(), 3);
}

TEST(WaybillListCache, DeletingByNumbersTakesThoseRowsWhateverTheirPartitionOrCountry)
{
    const QString quoted = QStringLiteral("61' OR 1=1 --");
    struct Case
    {
        const char* name;
        QStringList numbers;
        QStringList left;
    };
    const Case cases[] = {
        {"an empty list", {}, {"A", "B", "C", quoted}},
        {"only empty numbers", {"", ""}, {"A", "B", "C", quoted}},
        {"a number with a quote is a number", {quoted}, {"A", "B", "C"}},
        {"the first and third, the second empty", {"A", "", "C"}, {"B"}},
    };
    TRVPersistentManager::getInstance().setM_countryCode(kCacheChina);
    ASSERT_TRUE(row("A", "4", "1", "0").update());
    ASSERT_TRUE(row("B", "1", "0", "1").update());
    TRVPersistentManager::getInstance().setM_countryCode(kCacheHongKong);
    ASSERT_TRUE(row("C", "1", "0", "0").update());
    ASSERT_TRUE(row(quoted, "1", "0", "0").update());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Row::deleteCacheWaybillWithIDs(c.numbers));
        EXPECT_EQ(everyNumber(), c.left);
    }
}

TEST(WaybillListCache, LogoutEmptiesTheTable)
{
    ASSERT_TRUE(row("A", "4", "1", "0").update());
    ASSERT_TRUE(row("B", "4", "1", "1").update());
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    TRVPersistentManager::getInstance().logout();
    EXPECT_TRUE(everyNumber().isEmpty());
    EXPECT_TRUE(numbersOnDisk().isEmpty());
}
