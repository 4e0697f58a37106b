/*
 * Tests the stored history of goods descriptions, which is kept per member and per order. Rows are
 * written for whichever member is logged in, and reading returns that member's texts, newest
 * first. Storing also trims a member's older rows, so the tests count the whole table as well as
 * one member's view.
 */
#include "DataControllerTestSupport.h"
#include "OrderTestSupport.h"
#include "TestSupport.h"

#include "DataController/Goods/DataModel/Persistence/TRVGoodsContentHistoryPersistentData.h"
#include "Persistence/TRVPersistentManager.h"

#include "Scheduler.h"

#include <gtest/gtest.h>

namespace {

using History = TRVGoodsContentHistoryPersistentData;

bool write(const QString& orderID, const QString& content)
{
    History row;
    row.setOrderID(orderID);
    row.setContent(content);
    const bool stored = row.update();
    // Without the step, rows could share one time and "newest" would be undecided. It follows
    // refused writes too.
    testing_support::clock().advance(1000); // each store a second later
    return stored;
}

// A missing result and an empty one both come out as an empty list, so tests that care about the
// difference check the optional itself.
QStringList contents(const std::optional<QList<History>>& rows)
{
    QStringList texts;
    for (const History& row : rows.value_or(QList<History>()))
        texts << row.content();
    return texts;
}

TEST(GoodsContentHistory, AMemberSeesTheirThreeNewestAndTheOlderOnesGo)
{
    logInAs(QStringLiteral("A"));
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(write(QString::number(i), QStringLiteral("text %1").arg(i)));
    logInAs(QStringLiteral("B"));
    ASSERT_TRUE(write(QStringLiteral("9"), QStringLiteral("B's")));

    logInAs(QStringLiteral("A"));
    EXPECT_EQ(contents(History::getAllContent()),
              (QStringList{QStringLiteral("text 5"), QStringLiteral("text 4"), QStringLiteral("text 3")}));
    EXPECT_EQ(History::findBySQL().size(), 4) << "A's two oldest went; B's row stays";
    logInAs(QStringLiteral("B"));
    EXPECT_EQ(contents(History::getAllContent()), QStringList{QStringLiteral("B's")});
}

// Member and order together identify a row: A's second text for order 7 replaces the first, while
// B's text for order 7 gets a row of its own.
TEST(GoodsContentHistory, EachMemberKeepsOneRowPerOrderAndNeverTakesAnothersText)
{
    logInAs(QStringLiteral("A"));
    ASSERT_TRUE(write(QStringLiteral("7"), QStringLiteral("first")));
    ASSERT_TRUE(write(QStringLiteral("8"), QStringLiteral("other")));
    ASSERT_TRUE(write(QStringLiteral("7"), QStringLiteral("second")));
    EXPECT_EQ(contents(History::getAllContent()), (QStringList{QStringLiteral("second"), QStringLiteral("other")}))
        << "the rewritten row is the newest";

    logInAs(QStringLiteral("B"));
    ASSERT_TRUE(write(QStringLiteral("7"), QStringLiteral("B wrote")));
    EXPECT_EQ(contents(History::getAllContent()), QStringList{QStringLiteral("B wrote")})
        << "B's text for the order is B's own";
    ASSERT_TRUE(write(QStringLiteral("7"), QStringLiteral("B again")));

    logInAs(QStringLiteral("A"));
    EXPECT_EQ(contents(History::getAllContent()), (QStringList{QStringLiteral("second"), QStringLiteral("other")}))
        << "B's writing for the same order left A's text as it was";
    EXPECT_EQ(History::findBySQL().size(), 3) << "A: orders 7 and 8; B: order 7";
}

TEST(GoodsContentHistory, NothingIsReadOrWrittenWithoutAMemberAndAnEmptyTextIsNotStored)
{
    logInAs(QString());
    EXPECT_FALSE(write(QStringLiteral("1"), QStringLiteral("x")));
    EXPECT_FALSE(History::getAllContent());
    logInAs(QStringLiteral("A"));
    // Skipping an empty text counts as success, unlike writing without a member, which returns
    // false.
    EXPECT_TRUE(write(QStringLiteral("1"), QString()));
    EXPECT_TRUE(History::findBySQL().isEmpty());
    // Used as order number and as text, so quotes and SQL comment marks must come back unchanged
    // in both roles' handling.
    const QString odd = QStringLiteral("Xi'an ' OR 1=1 --");
    EXPECT_TRUE(write(odd, odd));
    EXPECT_EQ(contents(History::getAllContent()), QStringList{odd});
    logInAs(QString());
    logInAs(QStringLiteral("A"));
    EXPECT_EQ(contents(History::getAllContent()), QStringList{odd}) << "rows survive logout";
}

} // namespace
