// A list's countdown: each page's counts replace what was counted for its
// shipments, all count down once a second to no less than 0, and a clear
// forgets them.
#include "UI/Common/PagedList/TRVListCountdown.h"

#include "TestSupport.h"

#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QList>

#include <utility>

namespace {

using Count = std::pair<QString, qint64>;

void seed(TRVListCountdown& countdown, const QList<Count>& page)
{
    countdown.seed(page, [](const Count& count) { return count.first; }, [](const Count& count) { return count.second; });
}

} // namespace

TEST(ListCountdown, PagesSeedTheirShipmentsAndEveryCountGoesDownToNoLessThanZero)
{
    int ticks = 0;
    TRVListCountdown countdown([&ticks] { ++ticks; });
    seed(countdown, {});
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(countdown.remaining(QStringLiteral("A"), 7), 7);

    // A page that names a shipment twice counts it by its last entry; a
    // negative count is as expired as 0.
    seed(countdown, {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 1}, {QStringLiteral("A"), 5}, {QStringLiteral("C"), -4}});
    EXPECT_TRUE(countdown.isRunning());
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 5);
    EXPECT_EQ(countdown.remaining(QStringLiteral("C"), 9), 0);

    testing_support::clock().advance(2 * TRVListCountdown::TickMs);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 3);
    EXPECT_EQ(countdown.remaining(QStringLiteral("B")), 0);

    // The next page's count replaces what was counted, without an extra tick;
    // the shipments it does not name keep counting from where they were.
    seed(countdown, {{QStringLiteral("B"), 60}, {QStringLiteral("D"), 10}});
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(countdown.remaining(QStringLiteral("B")), 60);
    testing_support::clock().advance(TRVListCountdown::TickMs);
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 2);
    EXPECT_EQ(countdown.remaining(QStringLiteral("B")), 59);
    EXPECT_EQ(countdown.remaining(QStringLiteral("D")), 9);

    countdown.clear();
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(countdown.remaining(QStringLiteral("B"), -1), -1);
    testing_support::clock().advance(3 * TRVListCountdown::TickMs);
    EXPECT_EQ(ticks, 3);

    seed(countdown, {{QStringLiteral("E"), 2}});
    EXPECT_TRUE(countdown.isRunning());
    testing_support::clock().advance(TRVListCountdown::TickMs);
    EXPECT_EQ(countdown.remaining(QStringLiteral("E")), 1);
}

// A first page whose list indexed its waybills as it checked them hands the
// index to the countdown, which counts as it would have from the page alone;
// a countdown that already counts takes the page's counts one by one.
TEST(ListCountdown, AFirstPagesIndexIsTakenAsItsOwnAndLaterPagesStillReplaceTheirCounts)
{
    const QList<Count> first{{QStringLiteral("A"), 3}, {QStringLiteral("B"), -1}, {QStringLiteral("C"), 7}};
    const auto indexOf = [](const QList<Count>& page) {
        return TRVIdIndex::ofDistinct(page.size(), [&](qsizetype i) -> const QString& { return page.at(i).first; });
    };
    TRVListCountdown countdown;
    countdown.seed(first, [](const Count& count) { return count.first; },
                   [](const Count& count) { return count.second; }, indexOf(first));
    EXPECT_TRUE(countdown.isRunning());
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 3);
    EXPECT_EQ(countdown.remaining(QStringLiteral("B"), 9), 0);
    EXPECT_EQ(countdown.remaining(QStringLiteral("C")), 7);
    EXPECT_EQ(countdown.remaining(QStringLiteral("D"), 4), 4);
    testing_support::clock().advance(TRVListCountdown::TickMs);
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 2);

    const QList<Count> next{{QStringLiteral("C"), 30}, {QStringLiteral("D"), 5}};
    countdown.seed(next, [](const Count& count) { return count.first; },
                   [](const Count& count) { return count.second; }, indexOf(next));
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 2) << "a waybill the page does not name keeps counting";
    EXPECT_EQ(countdown.remaining(QStringLiteral("C")), 30);
    EXPECT_EQ(countdown.remaining(QStringLiteral("D")), 5);
    testing_support::clock().advance(TRVListCountdown::TickMs);
    EXPECT_EQ(countdown.remaining(QStringLiteral("A")), 1);
    EXPECT_EQ(countdown.remaining(QStringLiteral("D")), 4);
    countdown.clear();
}
