// The widget-free rules of the message centre, the member tab, the settings
// tab, the feedback form, check-in, points and coupons.
#include "ScreenTestSupport.h"

#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"
#include "UI/Mainland/Explorer/TRVExplorerRules.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountBaseCell.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreBaseCell.h"
#include "UI/Common/MyLanx/TRVMyLanxRules.h"
#include "UI/Mainland/Notification/TRVMessageRules.h"
#include "UI/Mainland/Setup/TRVSetupRules.h"
#include "UI/Mainland/Setup/TRVSuggestRules.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// Builds messages that differ only in the read mark and the type, so a case's result cannot come
// from another field. The mark is optional to keep two inputs apart: an empty mark and no mark at
// all. The default type suits the cases that look at the mark alone.
TRVMessageItemOutputUIData message(const std::optional<QString>& isRead, const QString& type = QStringLiteral("44"))
{
    TRVMessageItemOutputUIData item;
    item.setMessageID(QStringLiteral("m1"));
    item.setMessageType(type);
    item.setIsRead(isRead);
    return item;
}

} // namespace

// The mark is judged by its value and not by its spelling: "01" counts as read just like "1". "x"
// is no number, yet it is not empty and not one, so it is unread. An empty mark and an absent one
// both count as read, so a message without the mark never raises the badge.
TEST(MessageRulesTest, UnreadIsANonEmptyMarkOtherThanOne)
{
    struct Case { std::optional<QString> isRead; bool unread; };
    const Case cases[] = {
        {QStringLiteral("0"), true}, {QStringLiteral("2"), true},  {QStringLiteral("1"), false},
        {QString(), false},          {std::nullopt, false},        {QStringLiteral("x"), true},
        {QStringLiteral("01"), false},
    };
    QList<TRVMessageItemOutputUIData> all;
    // Adds up to 3, from "0", "2" and "x". The same seven messages then go through unreadCount(),
    // which must agree with isUnread() taken one by one.
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isRead.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(TRVMessageRules::isUnread(message(c.isRead)), c.unread);
        all << message(c.isRead);
        expected += c.unread ? 1 : 0;
    }
    EXPECT_EQ(TRVMessageRules::unreadCount(all), expected);
}

// In country 0 several types share a picture: 44 and 101 delivering, 50 and 130 pickup, 004 and
// 005 media. Type 642 has none of its own and falls back to "other". In countries 2 and 5 even 44
// and 80 get the "other" picture. The read state changes just the ending of the name.
TEST(MessageRulesTest, IconsByTypeInTheMainlandOnly)
{
    struct Case { const char* type; int country; bool read; const char* icon; };
    const Case cases[] = {
        {"44", 0, false, "delivering_message_unread"}, {"101", 0, true, "delivering_message_read"},
        {"50", 0, false, "self-pickup_message_unread"}, {"130", 0, false, "self-pickup_message_unread"},
        {"80", 0, true, "delivered_message_read"},     {"004", 0, false, "media_message_unread"},
        {"005", 0, false, "media_message_unread"},     {"642", 0, false, "other_message_unread"},
        {"44", 2, false, "other_message_unread"},      {"80", 5, true, "other_message_read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " in " + std::to_string(c.country));
        EXPECT_EQ(TRVMessageRules::iconName(QString::fromLatin1(c.type), c.country, c.read), QString::fromLatin1(c.icon));
    }
}

// For some types the country matters and for others it does not. In these cases 44, 101, 50, 130
// and 642 open their page in whichever country is given, while 004 and 005 open one only in
// country 0, and 002 in country 2 but not in 0. Type 80 has three outcomes: the mainland detail in
// 0, another detail page in 3 and nothing in 4. An unknown type such as 7 opens nothing.
TEST(MessageRulesTest, WhatAShipmentMessageOpensByTypeAndCountry)
{
    using D = TRVMessageRules::Destination;
    struct Case { const char* type; int country; D destination; };
    const Case cases[] = {
        {"101", 0, D::CourierCard},  {"44", 4, D::CourierCard},        {"50", 0, D::ReceivedList},
        {"130", 2, D::ReceivedList}, {"004", 0, D::SentList},          {"004", 2, D::None},
        {"005", 0, D::GoodsDetail},  {"005", 1, D::None},              {"642", 0, D::ReceivedListHK},
        {"642", 6, D::ReceivedListHK}, {"80", 0, D::WaybillDetail},    {"80", 3, D::WaybillDetailHMT},
        {"80", 4, D::None},          {"002", 2, D::OwnWaybillDetailHK}, {"002", 0, D::None},
        {"7", 0, D::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " in " + std::to_string(c.country));
        EXPECT_EQ(TRVMessageRules::destinationOf(QString::fromLatin1(c.type), c.country), c.destination);
    }
}

TEST(MessageRulesTest, TheTimeDropsTheSecondsAndAnEmptyTimeShowsNothing)
{
    // Built in local time, as the shown text is, so the expected string holds in whatever time
    // zone the test runs.
    const QDateTime minute(QDate(2026, 12, 11), QTime(9, 5, 0));
    // Gives 09:05:20.999, which must read 09:05: seconds and milliseconds are cut off and never
    // round the minute up.
    const qint64 ms = (minute.toSecsSinceEpoch() + 20) * 1000 + 999;
    EXPECT_EQ(TRVMessageRules::timeText(QString::number(ms)), QStringLiteral("2026-12-11 09:05"));
    EXPECT_EQ(TRVMessageRules::timeText(QString()), QString());
    // Text that is not a number gives an empty string, the same as an absent time.
    EXPECT_EQ(TRVMessageRules::timeText(QStringLiteral("soon")), QString());
    // No time the server can mean: no day of 1970.
    EXPECT_EQ(TRVMessageRules::timeText(QStringLiteral("-1")), QString());
    // Zero is refused along with the negatives, so a field the server filled with 0 shows no date.
    EXPECT_EQ(TRVMessageRules::timeText(QStringLiteral("0")), QString());
}

// The state is told from the server's side: Newer means that the server has a higher version than
// the installed one. Parts are compared as numbers from the left, so 2.9 against 2.10 compares 9
// with 10. A part that one side lacks counts as zero, which makes 2.1 equal to 2.1.0. Without a
// version from the server the state is Unknown and not Latest, so a failed check is kept apart
// from a good one.
TEST(SetupRulesTest, VersionsCompareNumberByNumber)
{
    using S = TRVSetupRules::VersionState;
    struct Case { const char* installed; std::optional<QString> server; S state; };
    const Case cases[] = {
        {"2.9", QStringLiteral("2.10"), S::Newer},  // text order would call 2.9 the newer
        {"2.10", QStringLiteral("2.9"), S::Ahead},
        {"2.1", QStringLiteral("2.1.0"), S::Latest},
        {"2.1", QStringLiteral("2.1"), S::Latest},
        {"3.0", QStringLiteral("10.0"), S::Newer},
        {"2.1", std::nullopt, S::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " against " + c.server.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(TRVSetupRules::versionState(QString::fromLatin1(c.installed), c.server), c.state);
    }
    EXPECT_FALSE(TRVSetupRules::saysLatest(S::Newer));
    EXPECT_TRUE(TRVSetupRules::saysLatest(S::Latest));
}

// The name is tested at both ends of the range and just outside it: 0 and 8 have one, -1 and 9
// have none. A caller must therefore be ready for a code without a name.
TEST(SetupRulesTest, CountryNamesByCode)
{
    EXPECT_EQ(TRVSetupRules::countryName(0), QStringLiteral("中国大陆"));
    EXPECT_EQ(TRVSetupRules::countryName(5), QStringLiteral("日本"));
    EXPECT_EQ(TRVSetupRules::countryName(8), QStringLiteral("新加坡"));
    EXPECT_FALSE(TRVSetupRules::countryName(9));
    EXPECT_FALSE(TRVSetupRules::countryName(-1));
}

// What counts is the length after the edit: old length minus the replaced part plus the new text,
// at most 300. 299 + 1 gives 300 and passes with 0 left; 290 + 20 gives 310 and is refused whole,
// not cut to fit. Replacing 10 units by 10 in a full text stays at 300 and passes. A refused edit
// reports 0 remaining even where 10 units were free.
TEST(SuggestRulesTest, TheTextTakesThreeHundredUnitsAndAPastePassingThemIsRefusedWhole)
{
    const QString full(300, QLatin1Char('a'));
    struct Case { QString text; int location; int length; QString replacement; bool accepted; int remaining; };
    const Case cases[] = {
        {QString(299, QLatin1Char('a')), 299, 0, QStringLiteral("b"), true, 0},
        {full, 300, 0, QStringLiteral("b"), false, 0},
        {QString(290, QLatin1Char('a')), 290, 0, QString(20, QLatin1Char('b')), false, 0}, // room left, still 0
        {full, 299, 1, QString(), true, 1},                                                // deleting always works
        {full, 0, 10, QString(10, QLatin1Char('c')), true, 0},                             // a same-size replacement
        {QString(), 0, 0, QStringLiteral("😀"), true, 298},                               // UTF-16 units
    };
    for (const Case& c : cases) {
        // The trace shows the two lengths and not the texts, which run to 300 characters.
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(c.text.size()).arg(c.replacement.size()).toStdString());
        const auto edit = TRVSuggestRules::editText(c.text, c.location, c.length, c.replacement);
        EXPECT_EQ(edit.accepted, c.accepted);
        EXPECT_EQ(edit.remaining, c.remaining);
    }
}

// Region 1 accepts a contact of up to 11 characters: 10 + 1 passes, 11 + 1 does not. Regions 0 and
// 2 let a 41st character through. The type is sent as its position in the list plus one, written
// as text, so the order of typeNames() is part of what the server receives: a name inserted in the
// middle would change the code of every name after it.
TEST(SuggestRulesTest, ContactLimitOnlyInRegionOneAndTypesSentByPosition)
{
    EXPECT_TRUE(TRVSuggestRules::contactEditAccepted(1, QStringLiteral("1234567890"), 10, 0, QStringLiteral("1")));
    EXPECT_FALSE(TRVSuggestRules::contactEditAccepted(1, QStringLiteral("12345678901"), 11, 0, QStringLiteral("2")));
    EXPECT_TRUE(TRVSuggestRules::contactEditAccepted(0, QString(40, QLatin1Char('1')), 40, 0, QStringLiteral("2")));
    EXPECT_TRUE(TRVSuggestRules::contactEditAccepted(2, QString(40, QLatin1Char('1')), 40, 0, QStringLiteral("2")));
    EXPECT_EQ(TRVSuggestRules::typeNames().size(), 10);
    EXPECT_EQ(TRVSuggestRules::typeNames().indexOf(QStringLiteral("自助工具")), 3);
    EXPECT_EQ(TRVSuggestRules::typeCode(3), QStringLiteral("4"));
    EXPECT_EQ(TRVSuggestRules::typeCode(9), QStringLiteral("10"));
}

// The second argument says whether the prompt is still untouched, and it decides alone. The text
// is not compared with the prompt, so the same words give an empty result in the first call and
// are returned whole in the last.
TEST(SuggestRulesTest, TheUntouchedPromptIsNoFeedback)
{
    EXPECT_EQ(TRVSuggestRules::feedbackText(TRVSuggestRules::prompt(), true), QString());
    EXPECT_EQ(TRVSuggestRules::feedbackText(QStringLiteral("很好用"), false), QStringLiteral("很好用"));
    // A member who writes the prompt's very words has written feedback.
    EXPECT_EQ(TRVSuggestRules::feedbackText(TRVSuggestRules::prompt(), false), TRVSuggestRules::prompt());
}

// The first section has two rows and the second just the hotline. The card row is added at the end
// of the first section, as its third row, so the two rows before it keep their positions. The
// selector is a name held as text, which the compiler cannot check against its handler; changing
// either needs a look at the other.
TEST(MyLanxRulesTest, TheMenuHasTheCardRowOnlyForCardMembers)
{
    const auto plain = TRVMyLanxRules::menu(false, QStringLiteral("95338"));
    ASSERT_EQ(plain.size(), 2);
    EXPECT_EQ(plain[0].size(), 2);
    EXPECT_EQ(plain[1].size(), 1);
    EXPECT_EQ(plain[1][0].title, QStringLiteral("95338")) << "the hotline is shown as it is";
    const auto cards = TRVMyLanxRules::menu(true, QStringLiteral("95338"));
    ASSERT_EQ(cards[0].size(), 3);
    EXPECT_EQ(cards[0][2].title, QStringLiteral("我的月结卡号"));
    EXPECT_EQ(cards[0][2].selector, QStringLiteral("showCards"));
}

// One member goes through a good answer and then a failed one, so the second half shows what a
// failure overwrites and what it leaves. Splitting the test would lose that.
TEST(MyLanxRulesTest, SummaryAndCouponAnswersFillTheMemberOrSayTheNetworkFailed)
{
    TRVMyLanxRules::Member member;
    // A placeholder set in advance, so the check below proves that a good answer replaces it.
    member.gradeCode = QStringLiteral("加载中...");
    bool validated = false;
    TRVUserInfoOutputUIData info;
    info.setStatus(QStringLiteral("1"));
    info.setAvailableRecord(125);
    info.setGradeName(QStringLiteral("金卡会员"));
    info.setGradeCode(QStringLiteral("GOLD"));
    info.setMobile(QStringLiteral("13800138000"));
    info.setMobileIsValidation(QStringLiteral("Y"));
    // Fills the member and also sets the validated flag through its argument, here to true from
    // the mark "Y".
    TRVMyLanxRules::applyUserInfo(member, info, validated);
    EXPECT_EQ(member.score, QStringLiteral("125"));
    EXPECT_EQ(member.gradeCode, QStringLiteral("GOLD"));
    EXPECT_TRUE(validated);
    // The first three and the last four digits stay and the four between become stars: 13800138000
    // turns into 138****8000.
    EXPECT_EQ(TRVMyLanxRules::displayName(member), QStringLiteral("138****8000")) << "no nickname: the masked phone";

    TRVUserInfoOutputUIData failed;
    // Status 0 is a failed answer. The score then carries the failure text and the level is
    // emptied, while the grade code keeps its earlier value.
    failed.setStatus(QStringLiteral("0"));
    TRVMyLanxRules::applyUserInfo(member, failed, validated);
    EXPECT_EQ(member.score, TRVMyLanxRules::networkFailureText());
    EXPECT_EQ(member.userlevel, QString());
    EXPECT_EQ(member.gradeCode, QStringLiteral("GOLD")) << "the shown texts stay";

    TRVPrivilegeUsageOfCouponOutputUIData usage;
    // Status is set but no count is given, so the text must fall back to zero and not show a bare
    // unit.
    usage.setStatus(QStringLiteral("1"));
    TRVMyLanxRules::applyCouponUsage(member, usage);
    EXPECT_EQ(member.discount, QStringLiteral("0张")) << "no count reads as 0";
    usage.setEffeCount(QStringLiteral("2"));
    TRVMyLanxRules::applyCouponUsage(member, usage);
    EXPECT_EQ(member.discount, QStringLiteral("2张"));
    // The count of 2 is still in the answer. The status is looked at first, so a failed answer
    // never shows a number it happens to carry.
    usage.setStatus(QStringLiteral("0"));
    TRVMyLanxRules::applyCouponUsage(member, usage);
    EXPECT_EQ(member.discount, TRVMyLanxRules::networkFailureText());

    TRVMyLanxRules::Member nobody;
    // Cleared by hand, so the case does not rest on what a new Member holds in this field.
    nobody.phone.clear();
    EXPECT_EQ(TRVMyLanxRules::displayName(nobody), QString())
        << "neither name nor phone: the label is emptied, not left with an earlier member's name";
}

// Two different states are in play: the status says whether the answer is good, the check-in
// status whether the member has checked in today. Before the check-in the tile offers today's 5
// points, after it tomorrow's 10. The button keeps a plain invitation until then and afterwards
// takes two lines of text.
TEST(CheckInRulesTest, TheTileAndTheButtonFollowTheStatus)
{
    TRVCheckInStatusOutputUIData status;
    status.setStatus(QStringLiteral("1"));
    status.setTodayCheckInScore(QStringLiteral("5"));
    status.setTomorrowCheckInScore(QStringLiteral("10"));
    status.setCheckInStatus(false);
    EXPECT_EQ(TRVExplorerRules::checkInTileText(status), QStringLiteral("今日签到送5分"));
    EXPECT_EQ(TRVExplorerRules::signInButtonText(status), QStringLiteral("我要签到"));
    status.setCheckInStatus(true);
    EXPECT_EQ(TRVExplorerRules::checkInTileText(status), QStringLiteral("明日签到送10分"));
    EXPECT_EQ(TRVExplorerRules::signInButtonText(status), QStringLiteral("今日已签到\n明日签到可领10积分"));
    // Both scores and the check-in mark are still set, yet a failed answer gives an empty tile
    // text.
    status.setStatus(QStringLiteral("0"));
    EXPECT_EQ(TRVExplorerRules::checkInTileText(status), QString());
}

// ADD alone gives a plus; SUB and an absent type both give a minus, so a change of unknown kind is
// never shown as a gain. The content line needs both the source ODR and a waybill number: with the
// number empty, or with the source SIGN, it stays empty and no bare label is shown.
TEST(PointsAndCouponsRulesTest, RowTextsOfAPointChangeAndACoupon)
{
    struct Case { const char* type; const char* source; const char* waybill; const char* score; const char* content; };
    const Case cases[] = {
        {"ADD", "ODR", "612345678901", "+20", "运单: 612345678901"},
        {"SUB", "ODR", "612345678901", "-20", "运单: 612345678901"},
        {"ADD", "ODR", "", "+20", ""},
        {"ADD", "SIGN", "612345678901", "+20", ""},
        {nullptr, "ODR", "612345678901", "-20", "运单: 612345678901"},
    };
    for (const Case& c : cases) {
        // A std::string cannot be built from a null pointer, hence the word that stands in for an
        // absent type.
        SCOPED_TRACE(std::string(c.type ? c.type : "none") + "/" + c.source + "/" + c.waybill);
        TRVPointDetailItemOutputUIData item;
        // The setter is skipped for a null type so that the field stays unset; passing an empty
        // string would test a different input.
        if (c.type)
            item.setPointType(QString::fromLatin1(c.type));
        item.setSourceType(QString::fromLatin1(c.source));
        item.setWaybillID(QString::fromLatin1(c.waybill));
        item.setPoint(QStringLiteral("20"));
        EXPECT_EQ(TRVMyLanxScoreBaseCell::scoreText(item), QString::fromUtf8(c.score));
        EXPECT_EQ(TRVMyLanxScoreBaseCell::contentText(item), QString::fromUtf8(c.content));
    }
    EXPECT_EQ(TRVMyLanxDiscountBaseCell::amountText(QStringLiteral("10")), QStringLiteral("¥ 10.00"));
    EXPECT_EQ(TRVMyLanxDiscountBaseCell::amountText(QStringLiteral("9.5")), QStringLiteral("¥ 9.50"));
    // An amount that cannot be read as a number is shown as zero, in the same two-decimal form as
    // the others.
    EXPECT_EQ(TRVMyLanxDiscountBaseCell::amountText(QStringLiteral("free")), QStringLiteral("¥ 0.00"));
    // One second before midnight is the sharpest case: with 999 ms added, rounding up would move
    // the start day to 2 December.
    const QDateTime start(QDate(2026, 12, 1), QTime(23, 59, 59));
    const QString from = QString::number(start.toMSecsSinceEpoch() + 999); // cut to whole seconds, not rounded
    const QString to = QString::number(QDateTime(QDate(2027, 3, 1), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(TRVMyLanxDiscountBaseCell::validityText(from, to), QStringLiteral("2026-12-01~2027-03-01"));
    // The start is dropped but the tilde and the end day stay, so the row still tells until when
    // the coupon can be used.
    EXPECT_EQ(TRVMyLanxDiscountBaseCell::validityText(QStringLiteral("2026-12-01 10:00:00"), to), QStringLiteral("~2027-03-01"))
        << "a time that is not milliseconds shows no day";
    // The segments 0, 1 and 2 ask for the statuses 0, 1 and 3. Passing the segment's number
    // straight on would work for the first two and request the wrong coupons for the third.
    EXPECT_EQ(TRVMyLanxDiscountViewController::couponStatusOfSegment(2), 3) << "expired is 3, not 2";
    EXPECT_EQ(TRVMyLanxDiscountViewController::couponStatusOfSegment(1), 1);
    EXPECT_EQ(TRVMyLanxDiscountViewController::couponStatusOfSegment(0), 0);
}
