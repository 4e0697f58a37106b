// The Hong Kong received list's row rules, headless (a code that is no number counts as 0): the row style from the
// notice, change, reservation and courier codes, the row heights of the
// bands, what each band view shows, and the texts of times.
#include "DataController/WaybillHK/TRVReceiveWaybillSummaryItemOutputUIData_HK.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/Recive/TRVReciveRules_HK.h"

#include "controls/Button.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace TRVReciveRules_HK;

namespace {

// Builds a list row from its codes alone and leaves the other fields the same, so two rows in a
// table differ only by the codes written there. The defaults leave reservation and courier empty
// and set the waybill status to 2.
TRVReceiveWaybillSummaryItemOutputUIData_HK row(const char* notice, const char* change, const char* reservation = "",
                                                const char* courier = "", const char* status = "2")
{
    TRVReceiveWaybillSummaryItemOutputUIData_HK item;
    item.setWaybillID(QStringLiteral("812345678901"));
    item.setNotifacationType(QString::fromLatin1(notice));
    item.setOperationType(QString::fromLatin1(change));
    item.setReverveStatus(QString::fromLatin1(reservation));
    item.setCourierType(QString::fromLatin1(courier));
    item.setWaybillStatus(QString::fromLatin1(status));
    // The two time ranges differ on purpose: a tip that read the wrong field would show
    // 14:00-18:00 where 10:00-12:00 belongs, or the reverse.
    item.setReserveDateRange(QStringLiteral("2026-12-14 10:00-12:00"));
    item.setBookDeliveryDateTime(QStringLiteral("2026-12-14 14:00-18:00"));
    return item;
}

} // namespace

// Runs rowStyle over combinations of the five codes. Which of the later codes counts depends on
// the first two: reservation when change is 1, courier when notice is 2 and change is 0, waybill
// status when notice is 1 and change is 0.
TEST(HongKongReceivedRulesTest, TheRowStyleFollowsTheCodes)
{
    struct Case
    {
        const char* notice;
        const char* change;
        const char* reservation;
        const char* courier;
        const char* status;
        uint style;
    };
    // Near-identical rows mark the branches: reservation 1 gives style 5 under notice 2 but 4
    // under notice 1, while -1 gives 2 under both. Unlisted codes fall to 0. A change of "x" reads
    // as 0, so 1/x with status 2 gives 5 just as 1/0 does; a notice of "x" also reads as 0 and
    // gives style 0 despite courier 1.
    const Case cases[] = {
        {"2", "2", "", "", "2", 4},   {"2", "1", "-1", "", "2", 2}, {"2", "1", "0", "", "2", 5},
        {"2", "1", "1", "", "2", 5},  {"2", "1", "7", "", "2", 0},  {"2", "0", "", "1", "2", 5},
        {"2", "0", "", "2", "2", 5},  {"2", "0", "", "3", "2", 0},  {"2", "9", "", "", "2", 0},
        {"1", "1", "-1", "", "2", 2}, {"1", "1", "1", "", "2", 4},  {"1", "1", "0", "", "2", 5},
        {"1", "1", "5", "", "2", 0},  {"1", "0", "", "", "1", 5},   {"1", "0", "", "", "2", 5},
        {"1", "0", "", "", "3", 0},   {"1", "3", "", "", "2", 0},   {"1", "x", "", "", "2", 5},   {"0", "2", "", "", "2", 0},
        {"", "", "", "", "", 0},      {"x", "0", "", "1", "2", 0},
    };
    for (const Case& c : cases) {
        // The first part must be a std::string, since two plain char pointers cannot be joined
        // with +.
        SCOPED_TRACE(std::string(c.notice) + "/" + c.change + "/" + c.reservation + "/" + c.courier + "/" + c.status);
        EXPECT_EQ(rowStyle(row(c.notice, c.change, c.reservation, c.courier, c.status)), c.style);
    }
}

// Checks each height twice, from rowHeight and from the bands of a real cell, because the list's
// row and the cell's content have to agree.
TEST(HongKongReceivedRulesTest, RowHeightsAddTheOpenBands)
{
    struct Case
    {
        uint style;
        int message;
        int height;
    };
    // The base is 122 and each style adds its bands. With a message of 40, style 5 is 122 + 40 +
    // 54 = 216, and with a message of 0 it is 176. Style 6 takes no message: 122 + 45 + 54 = 221.
    // Style 7 is out of range and gets the bare 122.
    const Case cases[] = {{0, 40, 122}, {1, 40, 162}, {2, 40, 207}, {3, 40, 167}, {4, 40, 176},
                          {5, 40, 216}, {6, 40, 221}, {7, 40, 122}, {5, 0, 176}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(rowHeight(c.style, c.message), c.height);
        TRVReciveUnSignedCell_HK cell;
        cell.setStyle(c.style, c.message);
        // setStyle ignores a style past LastStyle, so the cell has no matching bands to compare
        // for 7.
        if (c.style <= LastStyle) {
            EXPECT_EQ(cell.style(), c.style);
            EXPECT_EQ(122 + cell.messageBandHeight() + cell.servicePointBandHeight() + cell.functionBandHeight(),
                      c.height);
        }
    }
    TRVReciveUnSignedCell_HK cell;
    cell.setStyle(5, 40);
    // The message height passed with a refused style is dropped too, hence 40 and not 10 below.
    cell.setStyle(7, 10);
    EXPECT_EQ(cell.style(), 5u) << "a style above 6 changes nothing";
    EXPECT_EQ(cell.messageBandHeight(), 40);
}

TEST(HongKongReceivedRulesTest, EachCaseSetsItsBandViews)
{
    // The first value is the hidden flag and the second the enabled one; nullopt means the rule
    // states nothing about that flag.
    const ViewChange shown{false, std::nullopt};
    const ViewChange hidden{true, std::nullopt};
    const ViewChange on{std::nullopt, true};
    const ViewChange off{std::nullopt, false};
    struct Case
    {
        const char* label;
        TRVReceiveWaybillSummaryItemOutputUIData_HK item;
        qint64 secondsLeft;
        BandViews views;
    };
    // The seconds left matter in the first two cases, where 5 against 0 turns the same two views
    // from on to off. Notice 0 gives a default BandViews, whereas an unlisted notice such as 5
    // empties the message and hides all four views.
    const Case cases[] = {
        {"courier 1 with time", row("2", "0", "", "1"), 5,
         {Message::Content, hidden, on, hidden, on, true, Tip::Hidden}},
        {"courier 1 without time", row("2", "0", "", "1"), 0,
         {Message::Content, hidden, off, hidden, off, true, Tip::Hidden}},
        {"courier 2", row("2", "0", "", "2"), 5, {Message::Content, hidden, on, hidden, hidden, true, Tip::Hidden}},
        {"forwarded, reservation open", row("2", "1", "0"), 5,
         {Message::Content, shown, hidden, on, hidden, false, Tip::Hidden}},
        {"forwarded, reserved", row("2", "1", "1"), 5,
         {Message::Content, hidden, hidden, hidden, hidden, false, Tip::PickUp}},
        {"delivery booked", row("2", "2"), 5, {Message::Content, hidden, hidden, hidden, hidden, false, Tip::Delivery}},
        {"notice 1, reservation open", row("1", "1", "0"), 0,
         {Message::Content, shown, hidden, on, hidden, false, Tip::Hidden}},
        {"notice 1, delivered already", row("1", "0", "", "", "4"), 0,
         {Message::Content, hidden, ViewChange{true, false}, hidden, hidden, false, Tip::Hidden}},
        {"no notice", row("0", "2"), 5, {}},
        {"another notice", row("5", "0"), 5, {Message::Empty, hidden, hidden, hidden, hidden, std::nullopt, Tip::Keep}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(bandViews(c.item, c.secondsLeft), c.views);
    }
    EXPECT_EQ(tipText(Tip::PickUp, row("2", "1", "1")), QStringLiteral("设置预约取件时间:2026-12-14 10:00-12:00"));
    EXPECT_EQ(tipText(Tip::Delivery, row("2", "2")), QStringLiteral("设置预约派件时间:2026-12-14 14:00-18:00"));
}

TEST(HongKongReceivedRulesTest, TheCountdownClosesOnlyAnUnchangedNotifiedShipment)
{
    // The limit lies between 0 and 1 second. The last two rows have no time left either, yet stay
    // open because the change is 1 or the notice is 1.
    EXPECT_TRUE(countdownDisablesButtons(row("2", "0", "", "1"), 0));
    EXPECT_FALSE(countdownDisablesButtons(row("2", "0", "", "1"), 1));
    EXPECT_FALSE(countdownDisablesButtons(row("2", "1", "0"), 0));
    EXPECT_FALSE(countdownDisablesButtons(row("1", "0"), 0));
}

TEST(HongKongReceivedRulesTest, TimesAreReadAsTheServerWritesThem)
{
    // Zero and below both give the overdue text, so a countdown that overshoots never shows a
    // negative time.
    EXPECT_EQ(remainingTimeText(0), QStringLiteral("转寄逾时"));
    EXPECT_EQ(remainingTimeText(-3), QStringLiteral("转寄逾时"));
    EXPECT_EQ(remainingTimeText(3), QStringLiteral("00:00:03"));
    // Hours are not carried into days: 172800 / 3600 = 48. The next value splits as 2 * 3600 + 3 *
    // 60 + 5 = 7385.
    EXPECT_EQ(remainingTimeText(172800), QStringLiteral("48:00:00"));
    EXPECT_EQ(remainingTimeText(7385), QStringLiteral("02:03:05"));
    // Milliseconds past what 32 bits hold are read whole.
    const QDateTime at = QDateTime::fromString(QStringLiteral("2026-12-10 23:40:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The milliseconds come from a local time and are turned back into one, so the expected text
    // holds in whatever time zone the test runs.
    EXPECT_EQ(millisecondsText(QString::number(at.toMSecsSinceEpoch())), QStringLiteral("2026-12-10 23:40:00"));
    // Only the length is checked, as the text for a fixed instant varies with the time zone;
    // "yyyy-MM-dd HH:mm:ss" is 19 characters long.
    EXPECT_EQ(millisecondsText(QStringLiteral("1765410000000")).size(), 19);
    EXPECT_EQ(millisecondsText(QStringLiteral("")), QString());
    EXPECT_EQ(millisecondsText(QStringLiteral("abc")), QString());
    EXPECT_EQ(millisecondsText(std::nullopt), QString());
}

// The order of calls matters: the button is hidden first, to show that disabling does not reveal
// it, then enabled, which clears the hidden flag, then disabled again from the shown state.
TEST(HongKongReceivedRulesTest, ADisabledButtonKeepsItsHiddenFlag)
{
    TRVReciveUnSignedCell_HK cell;
    ui::Button* button = cell.bookSeekTimeButton();
    button->setHidden(true);
    TRVReciveUnSignedCell_HK::setButtonEnabled(button, false);
    // isHidden reads the button's own flag, which is meaningful here although the cell is never
    // put on screen; isVisible would be false throughout.
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(button->isEnabled());
    TRVReciveUnSignedCell_HK::setButtonEnabled(button, true);
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(button->isEnabled());
    TRVReciveUnSignedCell_HK::setButtonEnabled(button, false);
    EXPECT_FALSE(button->isHidden()) << "a shown button stays shown, greyed";
}
