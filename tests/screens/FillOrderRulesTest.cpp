/*
 * Checks the order form's rules as plain functions, with values in and values out and no screen or
 * server. Most tests are tables whose loop names the running case through SCOPED_TRACE, so a
 * failure tells which row broke. The tests follow an order through the form: the marks of the
 * sender's area pick the layout, the layout fixes the rows and what submitting requires, then come
 * typing and stepping, and at the end the route and the fields that are sent. Where an expected
 * value is optional, an empty one means that the rule gives no answer, which is different from
 * false.
 */
#include "UI/Common/FillOrder/TRVFillOrderRules.h"

#include <gtest/gtest.h>

using namespace TRVFillOrderRules;

namespace {

// Fills the struct by position, and all four members are strings, so swapped arguments would
// compile and quietly test something else. County and city rows leave the keyword at its empty
// default.
ThreeInOneMarks marks(const char* e, const char* self, const char* linshe, const char* keyWord = "")
{
    return {QString::fromUtf8(e), QString::fromUtf8(self), QString::fromUtf8(linshe), QString::fromUtf8(keyWord)};
}

} // namespace

TEST(FillOrderRules, TheSenderAreaOffersWhatItsKeywordCountyOrCityRowMarks)
{
    const struct
    {
        const char* name;
        const char* address;
        // The order of this list matters. For 科技园南区 both keywords occur in the street, but the row
        // for 南区 comes first, so its mark counts and the e-order mark of the 科技园 row is ignored.
        QList<ThreeInOneMarks> keywordRows;
        // An empty optional means there is no such row. A row whose marks are all "0" offers just
        // as little, and both forms appear in the cases.
        std::optional<ThreeInOneMarks> county;
        std::optional<ThreeInOneMarks> city;
        // Every case that offers something has 0 here. The last case sets all marks to "1" in all
        // three places and still gets nothing, because the status is 1.
        int eOrderStatus;
        bool eOrder, selfOrder, linShe;
    } cases[] = {
        {"no rows at all", "科技园路1号", {}, std::nullopt, std::nullopt, 0, false, false, false},
        {"the keyword occurs in the street, spaces ignored", "科 技 园 路1号",
         {marks("0", "1", "0", "科技园")}, marks("0", "0", "0"), marks("0", "0", "0"), 0, false, true, false},
        {"a keyword not in the street counts for nothing", "蛇口路", {marks("1", "1", "1", "科技园")},
         std::nullopt, std::nullopt, 0, false, false, false},
        {"the first keyword that matches decides", "科技园南区", {marks("0", "0", "1", "南区"), marks("1", "0", "0", "科技园")},
         std::nullopt, std::nullopt, 0, false, false, true},
        {"the county row alone", "", {}, marks("1", "0", "0"), std::nullopt, 0, true, false, false},
        {"the city row alone", "", {}, std::nullopt, marks("0", "0", "1"), 0, false, false, true},
        {"marks add up across rows", "科技园", {marks("1", "", "", "科技园")}, marks("", "1", ""), marks("", "", "1"),
         0, true, true, true},
        {"only \"1\" offers", "", {}, marks("2", "yes", "01"), std::nullopt, 0, false, false, false},
        {"the e-waybill switch off offers nothing", "科技园", {marks("1", "1", "1", "科技园")}, marks("1", "1", "1"),
         marks("1", "1", "1"), 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three sources are joined mark by mark: in the case where marks add up, the first
        // comes from the keyword row, the second from the county and the third from the city, and
        // all three are offered.
        const Capabilities found =
            capabilities(QString::fromUtf8(c.address), c.keywordRows, c.county, c.city, c.eOrderStatus);
        EXPECT_EQ(found.eOrder, c.eOrder);
        EXPECT_EQ(found.selfOrder, c.selfOrder);
        EXPECT_EQ(found.linSheOrder, c.linShe);
        // The shipper layout is expected exactly when at least one of the three is offered, so the
        // expectation is derived from the flags and needs no column of its own.
        EXPECT_EQ(usesShipperTypeLayout(found, c.eOrderStatus), c.eOrder || c.selfOrder || c.linShe);
    }
}

TEST(FillOrderRules, TheTableShapeFollowsTheLayoutTheLoginAndTheMonthlyCardRow)
{
    using S = Section;
    using R = Row;
    // The first argument is the shipper layout, which adds the receiver section; the second is the
    // login, and without it the captcha section is appended at the end. The extra parentheses keep
    // the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(sections(false, true), (QList<S>{S::Sender, S::Shipment}));
    EXPECT_EQ(sections(false, false), (QList<S>{S::Sender, S::Shipment, S::Captcha}));
    EXPECT_EQ(sections(true, true), (QList<S>{S::Sender, S::Receiver, S::Shipment}));
    EXPECT_EQ(sections(true, false), (QList<S>{S::Sender, S::Receiver, S::Shipment, S::Captcha}));
    // The card is asked for with the last argument, yet the plain layout leaves it out, and it has
    // no hand-over or insurance row either.
    EXPECT_EQ(rows(S::Shipment, false, true), (QList<R>{R::Payment, R::Weight, R::Goods, R::Remark}))
        << "the plain layout has no card row";
    EXPECT_EQ(rows(S::Shipment, true, false),
              (QList<R>{R::ShipperType, R::Payment, R::Weight, R::Goods, R::Insurance, R::Remark}));
    // The lists are compared in order, so this also fixes the card's place directly after the
    // payment row.
    EXPECT_EQ(rows(S::Shipment, true, true),
              (QList<R>{R::ShipperType, R::Payment, R::MonthlyCard, R::Weight, R::Goods, R::Insurance, R::Remark}));
    EXPECT_EQ(rows(S::Captcha, true, false), (QList<R>{R::Mobile, R::SmsCode}));
}

TEST(FillOrderRules, SubmitIsEnabledOnlyWhenEveryRowTheLayoutNeedsIsFilled)
{
    // The smallest state that may be submitted in the plain layout. The cases change it only where
    // they need to, so a wrong result points to the one field that was touched.
    FormState plain;
    plain.loggedIn = true;
    plain.senderChosen = true;
    plain.weight = QStringLiteral("1.0");
    // Starts as a copy of the plain state, so weight, sender and login are required in this layout
    // on top of what is added below.
    FormState shipper = plain;
    shipper.shipperTypeLayout = true;
    shipper.receiverChosen = true;
    shipper.termsTicked = true;
    shipper.goods = QStringLiteral("书");
    // Courier pick-up needs no card, so the card rule comes into play only in the cases that
    // switch to terminal printing.
    shipper.submitType = CourierPickUp;
    const struct
    {
        const char* name;
        FormState state;
        // Edits a copy of the case's state just before the check, which lets many cases share the
        // two base states without affecting one another.
        std::function<void(FormState&)> change;
        bool enabled;
    } cases[] = {
        {"plain: weight and sender", plain, [](FormState&) {}, true},
        {"plain: no weight", plain, [](FormState& s) { s.weight.clear(); }, false},
        {"plain: no sender", plain, [](FormState& s) { s.senderChosen = false; }, false},
        {"plain: goods and receiver are not needed", plain, [](FormState& s) { s.goods.clear(); }, true},
        {"plain guest: mobile and code too", plain, [](FormState& s) { s.loggedIn = false; }, false},
        {"plain guest with both", plain,
         [](FormState& s) {
             s.loggedIn = false;
             s.mobile = QStringLiteral("13800138000");
             s.smsCode = QStringLiteral("1234");
         },
         true},
        {"plain guest without code", plain,
         [](FormState& s) {
             s.loggedIn = false;
             s.mobile = QStringLiteral("13800138000");
         },
         false},
        {"shipper: everything", shipper, [](FormState&) {}, true},
        {"shipper: no goods", shipper, [](FormState& s) { s.goods.clear(); }, false},
        {"shipper: no receiver", shipper, [](FormState& s) { s.receiverChosen = false; }, false},
        {"shipper: terms not ticked", shipper, [](FormState& s) { s.termsTicked = false; }, false},
        {"shipper: terminal print on account needs a card", shipper,
         [](FormState& s) {
             // The card is required by this pair together: terminal printing and payment on
             // account. The last case keeps the payment but not the printing and is enabled
             // without a card.
             s.submitType = TerminalPrint;
             s.payMethod = MonthlySettlement;
         },
         false},
        {"shipper: terminal print on account with a card", shipper,
         [](FormState& s) {
             s.submitType = TerminalPrint;
             s.payMethod = MonthlySettlement;
             s.monthlyCard = QStringLiteral("7551234567");
         },
         true},
        {"shipper: courier pick-up on account needs no card", shipper,
         [](FormState& s) { s.payMethod = MonthlySettlement; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormState state = c.state;
        c.change(state);
        EXPECT_EQ(submitEnabled(state), c.enabled);
    }
}

TEST(FillOrderRules, EachFieldAcceptsWhatItsLimitAllows)
{
    // One text just under the limit of 300 and one exactly at it, so a rule that is off by one
    // fails in one of the first two cases.
    const QString remark299(299, QLatin1Char('a'));
    const QString remark300(300, QLatin1Char('a'));
    const struct
    {
        const char* name;
        Field field;
        QString current;
        // The range of the current text that is replaced, as it was before the edit. Length 0
        // inserts and an empty replacement deletes: "2000" at 4 with "0" becomes 20000 and is
        // taken, with "1" it becomes 20001 and is refused.
        int location, length;
        QString replacement;
        bool allowed;
        // Set when the rule puts its own text into the field. Deleting the only digit of the
        // weight "5" is refused as an edit, and the field gets "1.0" in its place.
        std::optional<QString> fieldText;
    } cases[] = {
        {"remark takes its 300th character", Field::Remark, remark299, 299, 0, "a", true, {}},
        {"remark refuses the 301st", Field::Remark, remark300, 300, 0, "a", false, {}},
        {"remark refuses a paste beyond 300", Field::Remark, remark299, 0, 0, "ab", false, {}},
        {"remark deletes at any length", Field::Remark, remark300 + "a", 0, 1, "", true, {}},
        {"mobile takes the 11th digit", Field::Mobile, "1380013800", 10, 0, "0", true, {}},
        {"mobile refuses the 12th", Field::Mobile, "13800138000", 11, 0, "1", false, {}},
        {"code takes the 6th", Field::SmsCode, "12345", 5, 0, "6", true, {}},
        {"code refuses the 7th", Field::SmsCode, "123456", 6, 0, "7", false, {}},
        {"insurance takes 20000", Field::Insurance, "2000", 4, 0, "0", true, {}},
        {"insurance refuses 20001", Field::Insurance, "2000", 4, 0, "1", false, {}},
        {"insurance refuses a sixth digit", Field::Insurance, "10000", 5, 0, "0", false, {}},
        {"insurance refuses letters", Field::Insurance, "1", 1, 0, "x", false, {}},
        {"insurance deletes", Field::Insurance, "20000", 4, 1, "", true, {}},
        {"weight 12.3 refuses a second decimal", Field::Weight, "12.3", 4, 0, "4", false, {}},
        {"weight refuses a second point", Field::Weight, "12.3", 4, 0, ".", false, {}},
        {"weight takes a first point", Field::Weight, "12", 2, 0, ".", true, {}},
        {"weight takes 1000", Field::Weight, "100", 3, 0, "0", true, {}},
        {"weight refuses 1001", Field::Weight, "100", 3, 0, "1", false, {}},
        {"weight refuses 1000.5", Field::Weight, "1000.", 5, 0, "5", false, {}},
        {"weight refuses letters", Field::Weight, "1", 1, 0, "k", false, {}},
        {"weight: deleting the only digit puts 1.0", Field::Weight, "5", 0, 1, "", false, QStringLiteral("1.0")},
        {"weight: deleting to a value above 0", Field::Weight, "2.5", 2, 1, "", true, {}},
        {"weight takes a first digit", Field::Weight, "", 0, 0, "1", true, {}},
        {"goods takes anything", Field::Goods, QString(400, QLatin1Char('x')), 0, 0, "y", true, {}},
        {"card takes anything", Field::MonthlyCard, "", 0, 0, "abc", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The weight is judged by the text the edit would produce: "1000." plus "5" gives 1000.5,
        // above the limit of 1000, although the current text is still within it.
        const TextChange change = textChange(c.field, c.current, c.location, c.length, c.replacement);
        EXPECT_EQ(change.allowed, c.allowed);
        // Compared in every case, so an edit that is simply taken or refused must not bring a
        // replacement text along.
        EXPECT_EQ(change.fieldText, c.fieldText);
    }
}

TEST(FillOrderRules, TheSteppersMoveToTheNextStepAndSwitchTheirButtons)
{
    const struct
    {
        const char* name;
        // Chooses between the two steppers, which differ in step and limits: the weight moves by
        // halves, the number by whole ones.
        bool weight;
        const char* text;
        bool up;
        // A weight between two halves goes to the nearest half in the direction of the step and
        // not a full 0.5 further: 2.7 down gives 2.5, 2.3 down gives 2.0, and 1.2 up gives 1.5.
        const char* result;
        // An empty value means the step says nothing about that button. Going from 1.5 down to 1.0
        // leaves minus unmentioned; only a further press at 1.0 returns false for it.
        std::optional<bool> minus, add;
    } cases[] = {
        {"2.7 down", true, "2.7", false, "2.5", {}, true},
        {"2.3 down", true, "2.3", false, "2.0", {}, true},
        {"2.0 down", true, "2.0", false, "1.5", {}, true},
        {"1.2 down", true, "1.2", false, "1.0", {}, true},
        {"1.5 down keeps minus", true, "1.5", false, "1.0", {}, true},
        {"1.0 down disables minus", true, "1.0", false, "1.0", false, true},
        {"0.5 down stays", true, "0.5", false, "0.5", {}, true},
        {"999.5 down enables plus again", true, "999.5", false, "999.0", {}, true},
        {"1200 down is still above the cap", true, "1200", false, "1199.5", {}, {}},
        {"1.0 up", true, "1.0", true, "1.5", true, {}},
        {"1.2 up", true, "1.2", true, "1.5", true, {}},
        {"1.5 up", true, "1.5", true, "2.0", true, {}},
        {"empty up", true, "", true, "0.5", {}, {}},
        {"not a number up", true, "abc", true, "0.5", {}, {}},
        {"999.0 up disables plus", true, "999.0", true, "999.5", true, false},
        {"number 1 down stays", false, "1", false, "1", {}, {}},
        {"number 3 down", false, "3", false, "2", true, {}},
        {"number empty up", false, "", true, "1", {}, {}},
        {"number has no upper bound", false, "9999", true, "10000", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Text that is empty or not a number counts as zero for a step up, so the weight becomes
        // 0.5 and the number 1.
        const Step step = c.weight ? weightStep(QString::fromUtf8(c.text), c.up) : numberStep(QString::fromUtf8(c.text), c.up);
        EXPECT_EQ(step.text, QString::fromUtf8(c.result));
        EXPECT_EQ(step.minusEnabled, c.minus);
        // Plus is switched off on reaching 999.5 and on again when stepping down from there to
        // 999.0. From 1200 the step ends at 1199.5, still above the cap, so plus is not mentioned.
        EXPECT_EQ(step.addEnabled, c.add);
    }
}

// A typed weight sets both stepper buttons, whatever the steps left them at.
TEST(FillOrderRules, TheWeightButtonsFollowATypedWeight)
{
    // Minus is on only above 1.0 and plus only below 999.5. Empty or unreadable text is treated
    // like a small weight, with minus off and plus on, while "12." counts as 12.
    const struct
    {
        const char* text;
        // Plain flags and not optionals as for the steps: a typed weight settles both buttons each
        // time.
        bool minus, add;
    } cases[] = {
        {"", false, true},      {"0.5", false, true},  {"1", false, true},      {"1.0", false, true},
        {"1.5", true, true},    {"12", true, true},    {"999", true, true},     {"999.0", true, true},
        {"999.5", true, false}, {"1000", true, false}, {"12.", true, true},     {"abc", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const StepperButtons buttons = weightButtons(QString::fromLatin1(c.text));
        EXPECT_EQ(buttons.minusEnabled, c.minus);
        EXPECT_EQ(buttons.addEnabled, c.add);
    }
}

TEST(FillOrderRules, AMembersFirstAttemptIsPlainAndTheCodeRouteOnlyFollowsThePopup)
{
    const struct
    {
        const char* name;
        bool loggedIn;
        const char* senderPhone;
        int submitType;
        const char* phoneType;
        // An empty code stands for a first attempt, before any code was asked for; with the same
        // sender and hand-over, a code turns the plain route into the one by code.
        const char* code;
        // The route by code appears once, for a logged-in member whose sender has another mobile,
        // with courier pick-up and a code present. The cases after it each take away at least one
        // of these and fall back to the plain route.
        Route route;
    } cases[] = {
        {"a guest", false, "13900139000", CourierPickUp, "M", "123456", Route::WithoutLogin},
        {"a member's first attempt", true, "13900139000", CourierPickUp, "M", "", Route::Plain},
        {"a code for another's mobile", true, "13900139000", CourierPickUp, "M", "123456", Route::ByCode},
        {"the member's own mobile, even with a code", true, "13800138000", CourierPickUp, "M", "123456", Route::Plain},
        {"terminal print, even with a code", true, "13900139000", TerminalPrint, "M", "123456", Route::Plain},
        {"store drop-off, even with a code", true, "13900139000", StoreDropOff, "M", "123456", Route::Plain},
        {"a landline sender, even with a code", true, "0755-1234567", NoShipperChoice, "P", "123456", Route::Plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the member's own number, the same in all cases, so only the
        // sender's phone decides whether the two match.
        EXPECT_EQ(submissionRoute(c.loggedIn, QStringLiteral("13800138000"), QString::fromUtf8(c.senderPhone),
                                  c.submitType, QString::fromUtf8(c.phoneType), QString::fromUtf8(c.code)),
                  c.route);
    }
}

TEST(FillOrderRules, TheHandOverDecidesBookingCardInsuranceAndReceiver)
{
    const struct
    {
        const char* name;
        int submitType;
        // The booking text is passed in every case, booked or not. It may come out only together
        // with tag "2", so a time left over from an earlier choice must not be sent with terminal
        // printing or store drop-off.
        bool booked;
        int payMethod;
        const char* insured;
        const char* bookTag;
        const char* bookDate;
        // The card number is also passed every time, but comes out only for terminal printing on
        // account. Without a hand-over choice it stays empty even though payment is on account.
        const char* monthAccount;
        // Follows the insured amount: "300" gives "1" and an empty amount gives "0". Without a
        // hand-over choice the field is empty, even with an amount of "100".
        const char* enableSecure;
        bool receiver;
    } cases[] = {
        {"no choice, booked", NoShipperChoice, true, MonthlySettlement, "", "2", "明天 09:00-11:00", "", "", false},
        {"no choice, not booked", NoShipperChoice, false, SenderCash, "100", "1", "", "", "", false},
        {"courier, booked", CourierPickUp, true, SenderCash, "", "2", "明天 09:00-11:00", "", "0", true},
        {"terminal print drops the booking, keeps the card", TerminalPrint, true, MonthlySettlement, "300", "1", "",
         "7551234567", "1", true},
        {"terminal print paid in cash sends no card", TerminalPrint, false, SenderCash, "", "1", "", "", "0", true},
        {"store drop-off drops the booking", StoreDropOff, true, SenderCash, "", "1", "", "", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HandOverFields fields = handOverFields(c.submitType, c.booked, QStringLiteral("明天 09:00-11:00"),
                                                     c.payMethod, QStringLiteral("7551234567"),
                                                     QString::fromUtf8(c.insured));
        EXPECT_EQ(fields.bookTag, QString::fromUtf8(c.bookTag));
        EXPECT_EQ(fields.bookDate, QString::fromUtf8(c.bookDate));
        EXPECT_EQ(fields.monthAccount, QString::fromUtf8(c.monthAccount));
        EXPECT_EQ(fields.enableSecure, QString::fromUtf8(c.enableSecure));
        // The expected price is worked out here: the amount as typed, or nothing without a
        // hand-over choice. A null and an empty QString compare equal, so the cases without an
        // amount match either way.
        EXPECT_EQ(fields.securePrice, c.submitType == NoShipperChoice ? QString() : QString::fromUtf8(c.insured));
        EXPECT_EQ(fields.sendsReceiver, c.receiver);
    }
    // For type "P" the area code and number are joined with a hyphen, and an empty area code
    // leaves no hyphen behind. With an empty type the mobile is used and the landline parts are
    // ignored.
    EXPECT_EQ(phoneText("P", "0755", "1234567", "139"), QStringLiteral("0755-1234567"));
    EXPECT_EQ(phoneText("P", "", "1234567", "139"), QStringLiteral("1234567"));
    EXPECT_EQ(phoneText("", "0755", "1234567", "13900139000"), QStringLiteral("13900139000"));
}

TEST(FillOrderRules, BookingDaysAreCountedFromNow)
{
    // A date in mid-December lets one case cross the year: 19 days are left up to the 31st, so
    // 2027-01-01 is 20 days away.
    const QDateTime now(QDate(2026, 12, 12), QTime(10, 30));
    const struct
    {
        const char* day;
        // Empty both for days already past and for text that is no date, so a caller cannot
        // mistake either for today, which is 0.
        std::optional<int> offset;
    } cases[] = {
        {"2026-12-12", 0}, {"2026-12-13", 1}, {"2026-12-14", 2}, {"2026-12-15", 3},
        {"2027-01-01", 20}, {"2026-12-11", std::nullopt}, {"2026-12-10", std::nullopt},
        {"not a day", std::nullopt},
    };
    // Late in the evening, just after midnight and at midnight itself the words hold.
    for (const QTime time : {QTime(10, 30), QTime(23, 59), QTime(0, 1), QTime(0, 0)}) {
        // Only the time changes between rounds, because whole calendar days are counted and not
        // spans of 24 hours: at 23:59 the next day is a minute away and still counts as 1.
        const QDateTime at(now.date(), time);
        for (const auto& c : cases) {
            // The time is part of the trace because the same days run once for each time, and the
            // day alone would not tell which round failed.
            SCOPED_TRACE(std::string(c.day) + " at " + time.toString().toStdString());
            EXPECT_EQ(bookDayOffset(QString::fromUtf8(c.day), at), c.offset);
        }
    }
}
