/*
 * Checks the rules behind the home screen as plain functions, without a window: what the waybill
 * box accepts from typing and speech, how the banner turns, what the nearby strip says and how
 * high the tiles are. Each test runs a table of inputs and expected results, and SCOPED_TRACE
 * names the failing row.
 */
#include "UI/Common/Home/TRVHomeRules.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace {

// location and length mark the part of current that replacement takes the place of; a length of 0
// inserts.
struct TypingCase
{
    const char* current;
    int location;
    int length;
    const char* replacement;
    bool accepted;
};

TEST(HomeRules, TheWaybillBoxTakesDigitsUpToTwelve)
{
    // The limit applies to the text after the change: 5 + 7 = 12 digits pass, 5 + 8 = 13 do not,
    // and 12 - 2 + 2 = 12 pass again.
    const TypingCase cases[] = {
        {"12345678901", 11, 0, "2", true},   // the 12th digit
        {"123456789012", 12, 0, "3", false}, // a 13th
        {"", 0, 0, "12a4", false},           // a pasted letter rejects the whole
        {"", 0, 0, "12 4", false},           // a space
        {"", 0, 0, "１２", false},           // full-width digits
        {"123456789012", 11, 1, "", true},   // deleting at full length
        {"123456789012", 0, 2, "99", true},  // replacing keeps twelve
        {"12345", 5, 0, "1234567", true},
        {"12345", 5, 0, "12345678", false},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.replacement);
        EXPECT_EQ(TRVHomeRules::acceptsWaybillChange(QString::fromUtf8(c.current), c.location, c.length,
                                                     QString::fromUtf8(c.replacement)),
                  c.accepted);
    }
}

struct SpeechCase
{
    const char* current;
    const char* heard; // nullptr: an empty result list
    const char* box;
};

// Unlike typing, speech is filtered rather than refused: other characters are dropped and surplus
// digits cut, so ten digits plus "12345" keep only "12" of it.
TEST(HomeRules, SpeechAddsOnlyAsciiDigitsAndStopsAtTwelve)
{
    const SpeechCase cases[] = {
        {"", "1234 5678", "12345678"},
        {"1234567890", "12345", "123456789012"},
        {"12", "１２３", "12"},
        {"12", "", "12"},
        {"12", nullptr, "12"},
        {"", "单号是61２3", "613"},
    };
    for (const SpeechCase& c : cases) {
        SCOPED_TRACE(c.heard ? c.heard : "<no result>");
        QVariantList results;
        // The heard text is the key of the map, not its value.
        if (c.heard)
            results << QVariantMap{{QString::fromUtf8(c.heard), 90}};
        EXPECT_EQ(TRVHomeRules::waybillAfterSpeech(QString::fromUtf8(c.current), results), QString::fromUtf8(c.box));
    }
}

// The pages are 320 wide and one more than the banners. With two banners, offset 640 is the copy
// of the first: its dot is 0 and the next page is 0.
TEST(HomeRules, TheBannerTurnsThroughTheCopyOfTheFirst)
{
    struct Case
    {
        double offset;
        int banners;
        int next;
        int dot;
    } cases[] = {
        {0, 2, 1, 0}, {320, 2, 2, 1}, {640, 2, 0, 0}, // two banners: 1, 2, copy of 1
        {0, 1, 1, 0}, {320, 1, 0, 0},                 // one banner turns to its copy and back
        {100, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(TRVHomeRules::nextBannerPage(c.offset, 320, c.banners), c.next);
        EXPECT_EQ(TRVHomeRules::bannerDot(c.offset, 320, c.banners), c.dot);
    }
    // Tags are 1000 times the index plus one; a tag outside the banners gives -1.
    EXPECT_EQ(TRVHomeRules::bannerIndexForTag(1000, 2), 0);
    EXPECT_EQ(TRVHomeRules::bannerIndexForTag(2000, 2), 1);
    EXPECT_EQ(TRVHomeRules::bannerIndexForTag(3000, 2), -1);
    EXPECT_EQ(TRVHomeRules::bannerIndexForTag(0, 2), -1);
}

// The total counts only under status "1": "0" with "3" still gives 0, and a total that is no
// number reads as none found.
TEST(HomeRules, TheNearbyStripFollowsTheCountAnswer)
{
    struct Case
    {
        const char* status;
        const char* total;
        const char* number;
        int count;
    } cases[] = {
        {"1", "3", "发现3个", 3}, {"1", "0", "暂未发现", 0}, {"1", "many", "暂未发现", 0},
        {"0", "3", "网络不给力啊，亲!", 0}, {"2", "", "网络不给力啊，亲!", 0},
        // A failed exchange and a status nobody knows end the "加载中..." too.
        {"", "", "网络不给力啊，亲!", 0}, {"3", "5", "网络不给力啊，亲!", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + "/" + c.total);
        const auto strip = TRVHomeRules::nearbyStrip(QString::fromUtf8(c.status), QString::fromUtf8(c.total));
        EXPECT_EQ(strip.numberText, QString::fromUtf8(c.number));
        EXPECT_EQ(strip.count, c.count);
    }
}

// The bars, the margin and a further 14 points come off the screen, and the rest is split in
// three: 480 - 49 - 150 - 86 - 20 - 14 = 161, so 53.67 each. A negative margin adds room.
TEST(HomeRules, TheTilesShareWhatTheScreenLeavesBelowTheBox)
{
    struct Case
    {
        const char* name;
        double screen, tabBar, banner, nearStore, margin;
        double h, floored, ceiled;
    } cases[] = {
        {"a 568-point phone", 568, 49, 150, 86, 20, 83, 83, 83},
        {"two thirds left over", 480, 49, 150, 86, 20, 161.0 / 3, 53, 54},
        {"the margin moved up over the banner", 568, 49, 150, 86, -130, 133, 133, 133},
        {"a third left over", 569, 49, 150, 86, 20, 250.0 / 3, 83, 84},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto heights = TRVHomeRules::tileHeights(c.screen, c.tabBar, c.banner, c.nearStore, c.margin);
        // The three tiles round differently: fillOrder keeps the fraction, receive rounds down to
        // 53 and message up to 54.
        EXPECT_DOUBLE_EQ(heights.fillOrder, c.h);
        EXPECT_DOUBLE_EQ(heights.receive, c.floored);
        EXPECT_DOUBLE_EQ(heights.message, c.ceiled);
    }
}

} // namespace
