// The rules of the regional waybill pages that need no widget.
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVWaybillDetailRules_HK.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Text = std::optional<QString>;

// Calls the route page rules and the regional detail rules directly and compares their return
// values, mostly case by case from tables. Many inputs are optional texts, because a value left
// out and an empty one can mean different things: an empty status is an exception, while a missing
// one counts as on its way. The same distinction applies to results, where no text at all tells
// the page to keep what it shows and an empty text clears it. The row test builds its route from
// small made-up steps, and the other tests pass plain values.
TRVWaybillRouteItemOutputUIData step(const char* place, const char* message, const char* time)
{
    TRVWaybillRouteItemOutputUIData s;
    s.setAddress(QString::fromUtf8(place));
    s.setRouteMsg(QString::fromUtf8(message));
    s.setScanDateTime(QString::fromUtf8(time));
    return s;
}

TEST(WaybillRouteRulesTest, RowsShowTheNewestStepFirstAndOnlyItIsNew)
{
    // Steps are stored oldest first and rows count from the other end: with three steps, row 0
    // reads index 2 and row 2 reads index 0.
    const TRVWaybillRouteRules::Steps steps{step("A", "oldest", "t1"), step("B", "middle", "t2"),
                                            step("C", "newest", "t3")};
    const struct
    {
        int row;
        // The whole map is compared, so an additional key would fail the case. Rows outside the
        // steps, here 3 and -1, give an empty map instead of reading past the list.
        QVariantMap shows;
    } cases[] = {
        {0, {{"isNew", true}, {"status", "newest"}, {"datetime", "t3"}}},
        {1, {{"isNew", false}, {"status", "middle"}, {"datetime", "t2"}}},
        {2, {{"isNew", false}, {"status", "oldest"}, {"datetime", "t1"}}},
        {3, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(TRVWaybillRouteRules::routeCellDictionary(steps, c.row), c.shows);
    }
    // The shared line joins place, message and time with blanks, and the title and number go on a
    // line of their own above it.
    EXPECT_EQ(TRVWaybillRouteRules::shareText(QStringLiteral("运单号"), QStringLiteral("812345678901"),
                                              TRVWaybillRouteRules::shareLine(steps.last())),
              QStringLiteral("运单号:812345678901\nC newest t3"));
}

// One rule for the state picture of every route page and received row: only
// an empty status is the exception a row tells in words.
TEST(WaybillRouteRulesTest, TheStatePictureAndTheRowsExceptionFollowOneRule)
{
    const struct
    {
        const char* what;
        Text status;
        const char* picture;
        // True only for a status that is present and empty; one left out or holding a blank is not
        // an exception. "4" is compared as a whole, so "40" does not count as delivered.
        bool exception;
    } cases[] = {
        {"delivered", QStringLiteral("4"), "delivered", false},
        {"no state known", QString(), "waybill_status_exception", true},
        {"a status left out", std::nullopt, "delivering", false},
        {"on its way", QStringLiteral("2"), "delivering", false},
        {"waiting at its point", QStringLiteral("3"), "delivering", false},
        {"a blank is a status", QStringLiteral(" "), "delivering", false},
        {"delivered is \"4\" alone", QStringLiteral("40"), "delivering", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TRVWaybillRouteRules::statusImageName(c.status), QString::fromLatin1(c.picture));
        EXPECT_EQ(TRVWaybillRouteRules::isStatusException(c.status), c.exception);
    }
}

TEST(WaybillRouteRulesTest, StatusPictureMemoLineAndRating)
{
    const QString add = QStringLiteral("Add memo");
    EXPECT_EQ(TRVWaybillRouteRules::statusImageName(QString()), QStringLiteral("waybill_status_exception"));
    EXPECT_EQ(TRVWaybillRouteRules::statusImageName(QStringLiteral("4")), QStringLiteral("delivered"));
    EXPECT_EQ(TRVWaybillRouteRules::statusImageName(QStringLiteral("2")), QStringLiteral("delivering"));
    EXPECT_EQ(TRVWaybillRouteRules::statusImageName(std::nullopt), QStringLiteral("delivering"));

    // A missing memo, an empty one and one equal to the prompt all show the prompt, so the
    // prompt's own text cannot be told from having no memo.
    EXPECT_EQ(TRVWaybillRouteRules::memoLine(std::nullopt, add), add);
    EXPECT_EQ(TRVWaybillRouteRules::memoLine(QString(), add), add);
    EXPECT_EQ(TRVWaybillRouteRules::memoLine(add, add), add);
    EXPECT_EQ(TRVWaybillRouteRules::memoLine(QStringLiteral("front door"), add), QStringLiteral("front door"));

    const struct
    {
        // Type 1 may be rated whatever the login and status. Type 0 needs both a login and status
        // "4", so dropping either one turns rating off.
        int waybillType;
        bool loggedIn;
        Text status;
        bool enabled;
    } ratings[] = {
        {1, false, QStringLiteral("2"), true}, {1, true, std::nullopt, true},  {0, true, QStringLiteral("4"), true},
        {0, false, QStringLiteral("4"), false}, {0, true, QStringLiteral("2"), false},
    };
    for (const auto& r : ratings) {
        // The tens digit is the type and the ones digit the login: type 1 while logged in traces
        // as 11.
        SCOPED_TRACE(r.waybillType * 10 + r.loggedIn);
        EXPECT_EQ(TRVWaybillRouteRules::ratingEnabled(r.waybillType, r.loggedIn, r.status), r.enabled);
    }
}

TEST(WaybillRouteRulesTest, AnAnswerIsThePagesOwnOnlyForItsRequestAndItsNumber)
{
    const QString own = QStringLiteral("812345678901");
    const struct
    {
        const char* label;
        // Whether the page holds the request being answered. Without that the answer is refused,
        // even when it names the right number.
        bool held;
        bool success;
        // Weighed once the request is held: a success naming another number is refused, while an
        // empty number is let through. A failure may name none and is still the page's own, so its
        // message can reach the user.
        Text named;
        bool own;
    } cases[] = {
        {"own success", true, true, own, true},
        {"another screen's request", false, true, own, false},
        {"another screen's failure", false, false, std::nullopt, false},
        {"own failure", true, false, std::nullopt, true},
        {"another number", true, true, QStringLiteral("812345678904"), false},
        {"no number named", true, true, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TRVWaybillRouteRules::isOwnAnswer(c.held, c.success, c.named, own), c.own);
    }
}

TEST(WaybillRouteRulesTest, TheReservationTextBreaksItsLinesAndDropsTheLastBreak)
{
    const struct
    {
        const char* label;
        Text status;
        // Each <br> becomes a line break and a closing one is dropped: "first<br>second<br>" ends
        // after "second". A text without a break keeps its last character.
        Text info;
        Text shown; // none: the page keeps what it shows
    } cases[] = {
        {"two lines", QStringLiteral("0"), QStringLiteral("first<br>second<br>"), QStringLiteral("first\nsecond")},
        {"no break", QStringLiteral("1"), QStringLiteral("one line"), QStringLiteral("one line")},
        {"other status", QStringLiteral("2"), QStringLiteral("first<br>"), QString()},
        {"no status", std::nullopt, QStringLiteral("first<br>"), QString()},
        {"empty text", QStringLiteral("0"), QString(), std::nullopt},
        {"no text", QStringLiteral("1"), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The optionals are compared as such, so an empty text and no text are different results:
        // status "2" gives the former, status "0" with nothing to show the latter.
        EXPECT_EQ(TRVWaybillDetailRules_HK::reservationText(c.status, c.info), c.shown);
    }
    EXPECT_TRUE(TRVWaybillDetailRules_HK::hasSignaturePicture(QStringLiteral("Y")));
    EXPECT_FALSE(TRVWaybillDetailRules_HK::hasSignaturePicture(QStringLiteral("N")));
    // A missing flag means no picture here, whereas needsSms() in TRVWaybillDetailRules takes a
    // missing flag as a yes.
    EXPECT_FALSE(TRVWaybillDetailRules_HK::hasSignaturePicture(std::nullopt));
}

} // namespace
