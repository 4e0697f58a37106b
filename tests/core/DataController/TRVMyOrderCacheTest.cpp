/*
 * Exercises the stored copy of an order list's first page: pages built in memory are written with
 * cacheResultsWithRange, read back with getCacheDataWithType and compared by order number. Both
 * calls work on the rows behind TRVMyOrderPersistentData, under the region set on the
 * TRVPersistentManager singleton, which the fixture puts back to 0 before each test. Some tests
 * also count the rows directly, which tells a deleted row from one that is only left out of the
 * page. The last test uses no table and maps status texts to numbers.
 */
#include "OrderTestSupport.h"

#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"

#include <gtest/gtest.h>

namespace {

// The waybill number is derived from the order number, "100" giving "W100", so a test can check
// that both were stored in the same row. The cancel time is deliberately never set.
TRVOrderSummaryItemOutputUIData order(const QString& number, int kind, const char* status = "2")
{
    TRVOrderSummaryItemOutputUIData item;
    item.setOrderID(number);
    item.setWaybillID(QStringLiteral("W") + number);
    item.setBookTag(QStringLiteral("1"));
    item.setOrderStatus(QString::fromUtf8(status));
    item.setOrderTime(QStringLiteral("2026-12-10 15:20:00"));
    item.setIsRemind(QStringLiteral("0"));
    item.setOrderType(kind);
    return item;
}

// Only the orders are filled in. Paging values found later on a cached page therefore come from
// the cache code, not from this input.
TRVOrderListOutputUIData page(const QStringList& numbers, int kind)
{
    QList<TRVOrderSummaryItemOutputUIData> orders;
    for (const QString& number : numbers)
        orders << order(number, kind);
    TRVOrderListOutputUIData list;
    list.setOrders(orders);
    return list;
}

QStringList numbersOf(const std::optional<TRVOrderListOutputUIData>& list)
{
    QStringList numbers;
    // No page at all and a page without orders both give an empty list here. A test that must tell
    // them apart asserts on the optional itself.
    if (list && list->orders()) {
        for (const TRVOrderSummaryItemOutputUIData& item : *list->orders())
            numbers << item.orderID().value_or(QString());
    }
    return numbers;
}

QStringList numbers(int from, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QString::number(from + i);
    return result;
}

// The facade in place owns the pending deletions that a cached page leaves out.
class MyOrderCache : public testing::Test
{
protected:
    // The region outlives a test because it sits in a singleton, and rows are found by region, so
    // a value left at 1 would hide what a test has just stored.
    void SetUp() override { TRVPersistentManager::getInstance().setM_regionType(0); }

    FacadeFixture fixture;
};

TEST_F(MyOrderCache, AFirstPageKeepsItsFirstFiveOrdersAsACachePage)
{
    // Orders 100 to 111 go in with a start of 3 and a count of 5. If the start counted, the kept
    // orders would begin at 103 instead of 100.
    page(numbers(100, 12), 1).cacheResultsWithRange(3, 5, 1); // the start is not consulted
    const auto cached = TRVOrderListOutputUIData::getCacheDataWithType(1);
    ASSERT_TRUE(cached);
    EXPECT_EQ(numbersOf(cached), numbers(100, 5));
    EXPECT_TRUE(cached->isCache());
    EXPECT_EQ(cached->status(), QStringLiteral("1"));
    // The paging fields do not describe the server's list: page number and total are fixed at "0",
    // and the size is the number of rows found.
    EXPECT_EQ(cached->pageNumber(), QStringLiteral("0"));
    EXPECT_EQ(cached->totalPage(), QStringLiteral("0"));
    EXPECT_EQ(cached->pageSize(), QStringLiteral("5"));
    EXPECT_EQ(cached->totalRecord(), std::nullopt);
    const TRVOrderSummaryItemOutputUIData& first = cached->orders()->first();
    EXPECT_EQ(first.waybillID(), QStringLiteral("W100"));
    EXPECT_EQ(first.orderType(), 1);
    EXPECT_EQ(first.orderTime(), QStringLiteral("2026-12-10 15:20:00"));
    EXPECT_EQ(first.cancelTime(), QStringLiteral("")) << "stored as \"\"";

    EXPECT_FALSE(TRVOrderListOutputUIData::getCacheDataWithType(2)) << "the other kind has nothing";
    // A list that is present but empty means there are no orders of this kind, so the old rows go.
    // A page whose list was never set is treated differently, as a later test shows.
    page({}, 1).cacheResultsWithRange(0, 5, 1);
    EXPECT_FALSE(TRVOrderListOutputUIData::getCacheDataWithType(1)) << "an empty first page empties the cache";
}

TEST_F(MyOrderCache, AnOrderHasOneRowAndMovesToTheKindThatListedItLast)
{
    page({QStringLiteral("A"), QStringLiteral("B")}, 2).cacheResultsWithRange(0, 5, 2);
    // B is already stored under kind 2. Listing it under kind 1 moves its row, so the table ends
    // with two rows, not three, and kind 2 keeps only A.
    page({QStringLiteral("B")}, 1).cacheResultsWithRange(0, 5, 1);
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(1)), QStringList{QStringLiteral("B")});
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(2)), QStringList{QStringLiteral("A")});
    EXPECT_EQ(TRVMyOrderPersistentData::findBySQL().size(), 2);
}

TEST_F(MyOrderCache, RowsOfAnotherRegionAreNeitherReadNorReplaced)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    page({QStringLiteral("M1"), QStringLiteral("M2")}, 1).cacheResultsWithRange(0, 5, 1);
    // Both regions use kind 1, so the region alone separates the rows. If replacing a page went by
    // kind only, storing H1 would wipe out M1 and M2.
    store.setM_regionType(1);
    EXPECT_FALSE(TRVOrderListOutputUIData::getCacheDataWithType(1));
    page({QStringLiteral("H1")}, 1).cacheResultsWithRange(0, 5, 1);
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(1)), QStringList{QStringLiteral("H1")});
    store.setM_regionType(0);
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(1)),
              (QStringList{QStringLiteral("M1"), QStringLiteral("M2")}));
}

TEST_F(MyOrderCache, PendingDeletionsAreLeftOutOfTheCachedPage)
{
    page({QStringLiteral("A"), QStringLiteral("B")}, 2).cacheResultsWithRange(0, 5, 2);
    // The filter is applied when the page is read. The rows stay in the table, which is why the
    // page size below is still "2" when both orders are hidden.
    fixture.facade.setOrderFilterArray({QStringLiteral("A")});
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(2)), QStringList{QStringLiteral("B")});
    fixture.facade.setOrderFilterArray({QStringLiteral("A"), QStringLiteral("B")});
    const auto cached = TRVOrderListOutputUIData::getCacheDataWithType(2);
    // A page is returned even when all its orders are filtered out; it is missing only when no row
    // was found. Callers have to look at the orders as well as the optional.
    ASSERT_TRUE(cached);
    EXPECT_TRUE(cached->orders()->isEmpty());
    EXPECT_EQ(cached->pageSize(), QStringLiteral("2")) << "the rows found, not the orders shown";
}

TEST_F(MyOrderCache, DeletionByNumbersBindsEveryNumber)
{
    // Pasted into the text of a statement, this number would close the literal and make the
    // condition true for all rows. The apostrophe in the next one would end its literal too early.
    const QString quoted = QStringLiteral("' OR 1=1 --");
    const QString xian = QStringLiteral("Xi'an-7");
    page({QStringLiteral("A"), QStringLiteral("B"), quoted, xian, QStringLiteral("C")}, 1).cacheResultsWithRange(0, 5, 1);
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(1)).size(), 5) << "quotes stored as text";

    const struct
    {
        const char* name;
        QStringList ids;
        // The cases run in sequence on one table that is never refilled, so what one leaves is
        // what the next starts from: 5, 4, 3 and finally 0 rows. Reordering them changes the
        // expected values.
        QStringList left;
    } cases[] = {
        {"nothing to delete", {}, {QStringLiteral("A"), QStringLiteral("B"), quoted, xian, QStringLiteral("C")}},
        {"a text that looks like SQL deletes only its own row", {quoted},
         {QStringLiteral("A"), QStringLiteral("B"), xian, QStringLiteral("C")}},
        {"an empty number is skipped", {QString(), QStringLiteral("A")}, {QStringLiteral("B"), xian, QStringLiteral("C")}},
        {"several in one go", {QStringLiteral("B"), xian, QStringLiteral("C")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list of numbers also counts as success, as the first case shows.
        EXPECT_TRUE(TRVMyOrderPersistentData::deleteCacheOrderWithIDs(c.ids));
        EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(1)), c.left);
    }
}

TEST_F(MyOrderCache, OnlyListKindsOneAndTwoTouchTheTable)
{
    page({QStringLiteral("A")}, 1).cacheResultsWithRange(0, 5, 1);
    // Kind 3 is turned away on writing as well as on reading, so B never gets a row and the count
    // below stays at 1.
    page({QStringLiteral("B")}, 1).cacheResultsWithRange(0, 5, 3);
    EXPECT_FALSE(TRVMyOrderPersistentData::findCacheOrderWithType(3));
    EXPECT_FALSE(TRVOrderListOutputUIData::getCacheDataWithType(3));
    EXPECT_FALSE(TRVMyOrderPersistentData::deleteCacheOrderWithType(0));
    EXPECT_EQ(TRVMyOrderPersistentData::findBySQL().size(), 1);

    TRVOrderListOutputUIData withoutList;
    // The orders list is absent here, not empty. An absent list changes nothing, so A survives,
    // whereas an empty one would have removed it.
    withoutList.cacheResultsWithRange(0, 5, 1);
    EXPECT_EQ(numbersOf(TRVOrderListOutputUIData::getCacheDataWithType(1)), QStringList{QStringLiteral("A")})
        << "a page without an orders list leaves the cache";

    // A record without an order number is refused with false and adds no row.
    TRVMyOrderPersistentData nameless;
    EXPECT_FALSE(nameless.update());
    EXPECT_EQ(TRVMyOrderPersistentData::findBySQL().size(), 1);
}

TEST_F(MyOrderCache, LogoutForgetsTheCachedOrders)
{
    page({QStringLiteral("A")}, 1).cacheResultsWithRange(0, 5, 1);
    TRVPersistentManager::getInstance().logout();
    // Called without a condition, findBySQL returns rows of both kinds and ignores pending
    // deletions, so an empty result means the rows are really gone.
    EXPECT_TRUE(TRVMyOrderPersistentData::findBySQL().isEmpty());
}

// The status is matched as a whole text, not parsed: "03" gives 9 although it reads as the number
// 3. The result 9 therefore stands for the status "9" and for anything unrecognised, including ""
// and none.
TEST(OrderSummaryItem, StatusCodesOneToEightAreTheirNumbersAnythingElseIsNine)
{
    const struct
    {
        std::optional<QString> status;
        int expected;
    } cases[] = {{QStringLiteral("1"), 1}, {QStringLiteral("3"), 3}, {QStringLiteral("8"), 8},
                 {QStringLiteral("9"), 9}, {QStringLiteral("0"), 9}, {QStringLiteral(""), 9},
                 {std::nullopt, 9},        {QStringLiteral("03"), 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.value_or(QStringLiteral("(none)")).toStdString());
        TRVOrderSummaryItemOutputUIData item;
        item.setOrderStatus(c.status);
        EXPECT_EQ(item.orderStatusEnum(), c.expected);
    }
}

} // namespace
