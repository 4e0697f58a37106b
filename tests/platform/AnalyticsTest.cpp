/*
 * Checks an analytics recorder that keeps the reports made to it as a list of records with a kind,
 * a name and a time. The times are compared with exact values, which works because the tests move
 * the clock themselves. Further tests cover the list of open pages, worked out from begins and
 * ends, and the limit on how many records are kept.
 */
#include "Scheduler.h"
#include "TestSupport.h"
#include "analytics/RecordingAnalytics.h"
#include "fakes/FakeAnalytics.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(RecordingAnalytics, RecordsEachReportWithItsKindNameAndTime)
{
    RecordingAnalytics analytics;
    analytics.setAppVersion(QStringLiteral("1.0.0"));
    analytics.setCrashReportEnabled(true);
    analytics.startWithAppKey(QStringLiteral("e16573fbb1eba011d5334f9c"));
    analytics.beginLogPageView(QStringLiteral("TRVHomeViewController"));
    // Moving the clock between the reports shows that a record takes its time when it is made: two
    // are expected at 0 and two at 1500.
    testing_support::clock().advance(1500);
    analytics.event(QStringLiteral("share"), {{QStringLiteral("target"), 2}});
    analytics.endLogPageView(QStringLiteral("TRVHomeViewController"));

    EXPECT_EQ(analytics.appVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(analytics.crashReportEnabled());
    EXPECT_EQ(analytics.appKey(), QStringLiteral("e16573fbb1eba011d5334f9c"));

    // Four records are expected from six calls, since setting the version and the crash reporting
    // leaves none. The start record carries the app key as its name.
    const struct
    {
        AnalyticsRecord::Kind kind;
        const char* name;
        qint64 at;
    } expected[] = {
        {AnalyticsRecord::Start, "e16573fbb1eba011d5334f9c", 0},
        {AnalyticsRecord::PageBegin, "TRVHomeViewController", 0},
        {AnalyticsRecord::Event, "share", 1500},
        {AnalyticsRecord::PageEnd, "TRVHomeViewController", 1500},
    };
    ASSERT_EQ(analytics.records().size(), static_cast<qsizetype>(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const AnalyticsRecord& r = analytics.records()[static_cast<qsizetype>(i)];
        EXPECT_EQ(r.kind, expected[i].kind);
        EXPECT_EQ(r.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(r.at, expected[i].at);
    }
    // Index 2 is the event, after the start and the page begin.
    EXPECT_EQ(analytics.records()[2].attributes.value(QStringLiteral("target")), 2);
}

TEST(RecordingAnalytics, OpenPagesPairBeginsWithEndsByName)
{
    RecordingAnalytics analytics;
    analytics.beginLogPageView(QStringLiteral("A"));
    analytics.beginLogPageView(QStringLiteral("B"));
    analytics.beginLogPageView(QStringLiteral("A")); // the same screen shown twice on the stack
    analytics.endLogPageView(QStringLiteral("A"));
    // Of A, B, A the end takes away the oldest open A, which leaves B, A. Removing the newest
    // would leave A, B.
    EXPECT_EQ(analytics.openPages(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    analytics.endLogPageView(QStringLiteral("C")); // an end without a begin is kept as a record only
    EXPECT_EQ(analytics.openPages(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(analytics.records().last().name, QStringLiteral("C"));
}

TEST(RecordingAnalytics, KeepsOnlyTheNewestRecordsUpToItsCapacity)
{
    // With room for 3, the events 0 to 4 push out 0 and 1, so 2, 3 and 4 remain in order.
    RecordingAnalytics analytics(3);
    for (int i = 0; i < 5; ++i)
        analytics.event(QString::number(i));
    ASSERT_EQ(analytics.records().size(), 3);
    EXPECT_EQ(analytics.records().first().name, QStringLiteral("2"));
    EXPECT_EQ(analytics.records().last().name, QStringLiteral("4"));

    // The fake made without a capacity must keep all 1500, so tests that use it can count reports
    // up to that number.
    fakes::FakeAnalytics unlimited;
    for (int i = 0; i < 1500; ++i)
        unlimited.event(QString::number(i));
    EXPECT_EQ(unlimited.records().size(), 1500);
}
