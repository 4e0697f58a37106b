// The rules of the regional order forms, order lists, order details and
// address forms without their widgets.
#include "UI/Common/AddressForm/TRVAddressFormEngine.h"
#include "UI/Common/FillOrder/TRVRegionalOrderRules.h"
#include "UI/Common/OrderDetail/TRVOrderDetailRows.h"
#include "UI/Common/OrderList/TRVOrderListRules.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <utility>

// An edit is judged by the text it would leave and by what was typed. Typed input must leave a
// number of at most four characters and at most 1000, while a deletion is held only to the 1000.
TEST(RegionalOrderRulesTest, WeightTakesFewerThanFiveCharactersAndAtMostAThousand)
{
    struct Case
    {
        // The whole text as it would stand after the edit, not the text before it.
        const char* proposed;
        // The characters being put in. An empty string marks a deletion, which is why "12.50"
        // appears twice with opposite results.
        const char* replacement;
        bool accepted;
    };
    const Case cases[] = {
        {"9999", "9", false}, // above 1000
        {"1000", "0", true},
        {"1001", "1", false},
        {"10000", "0", false}, // a fifth character
        {"12.50", "0", false}, // five characters, whatever the value
        {"5", "5", true},
        {"100", "", true},     // a deletion passes whatever is left
        {"12.50", "", true},   // ... and whatever its length
        {"2000", "", false},   // ... but not above 1000
        // What is typed keeps it a number.
        {"a", "a", false},
        {"1a", "a", false},
        {".", ".", true},      // a weight begun with its point (".5")
        {".5", "5", true},
        {"..", ".", false},
        {"1.", ".", true},
        {"1.2.", ".", false},  // one point
        {"0.5", "5", true},
        {".5", "", true},      // a deletion that leaves the point first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_EQ(TRVRegionalOrderRules::acceptsWeight(QString::fromLatin1(c.proposed),
                                                       QString::fromLatin1(c.replacement)),
                  c.accepted);
    }
    // The weight sent is tidied: a trailing point is dropped, a leading one gets its zero, and an
    // empty text stays empty. The first element is spelled std::pair so that the list's type can
    // be deduced, which bare braces alone would not allow.
    for (const auto& [typed, sent] : {std::pair{"12.", "12"}, {".5", "0.5"}, {".05", "0.05"}, {"2.5", "2.5"}, {"", ""}})
        EXPECT_EQ(TRVRegionalOrderRules::orderedWeight(QString::fromLatin1(typed)), QString::fromLatin1(sent)) << typed;
    // Reading stops at the first character that is not a digit, so "12.50" gives 12 without
    // rounding, and a text with no leading digits gives 0.
    EXPECT_EQ(TRVRegionalOrderRules::leadingInteger(QStringLiteral("12.50")), 12);
    EXPECT_EQ(TRVRegionalOrderRules::leadingInteger(QStringLiteral("kg")), 0);
    // Inserting at position 3 with nothing replaced appends the digit. The result is the "9999"
    // that the first weight case refuses.
    EXPECT_EQ(TRVRegionalOrderRules::proposedText(QStringLiteral("999"), 3, 0, QStringLiteral("9")),
              QStringLiteral("9999"));
}

// The length after the edit is compared with the limit passed in: ten characters pass a limit of
// 10 and eleven do not. Chinese and Latin letters count alike.
TEST(RegionalOrderRulesTest, RemarkTakesItsLimitAndAlwaysADeletion)
{
    const QString ten(10, u'字');
    EXPECT_TRUE(TRVRegionalOrderRules::acceptsRemark(ten, QStringLiteral("字"), 10));
    EXPECT_FALSE(TRVRegionalOrderRules::acceptsRemark(ten + u'字', QStringLiteral("字"), 10));
    // A text already over its limit must still accept deletions, or it could not be shortened
    // again.
    EXPECT_TRUE(TRVRegionalOrderRules::acceptsRemark(ten + u'字', QString(), 10));
    EXPECT_TRUE(TRVRegionalOrderRules::acceptsRemark(QString(50, u'a'), QStringLiteral("a"), 50));
    EXPECT_FALSE(TRVRegionalOrderRules::acceptsRemark(QString(51, u'a'), QStringLiteral("a"), 50));
}

// There are four options for five currencies. The dollar is the starting choice and has no option
// of its own: it appears in the slot of whichever currency is current, and pressing that slot goes
// back to it.
TEST(RegionalOrderRulesTest, TheCurrentCurrencyIsNeverOfferedAndTheDollarTakesItsPlace)
{
    TRVRegionalOrderRules::CurrencyChoice choice;
    EXPECT_EQ(choice.code(), QStringLiteral("USD"));
    EXPECT_EQ(choice.nameKey(), QStringLiteral("美元"));
    choice.press(1); // yuan
    EXPECT_EQ(choice.code(), QStringLiteral("CNY"));
    EXPECT_EQ(choice.nameKey(), QStringLiteral("人民币"));
    // Slot 1 now stands for the dollar because the yuan is current, while slot 0 keeps its own
    // currency.
    EXPECT_EQ(choice.optionKey(1), QStringLiteral("美元"));
    EXPECT_EQ(choice.optionKey(0), QStringLiteral("港币"));
    choice.press(0); // Hong Kong dollar: the yuan is offered again
    EXPECT_EQ(choice.code(), QStringLiteral("HKD"));
    EXPECT_EQ(choice.optionKey(1), QStringLiteral("人民币"));
    EXPECT_EQ(choice.optionKey(0), QStringLiteral("美元"));
    choice.press(0); // the dollar in its place
    EXPECT_EQ(choice.code(), QStringLiteral("USD"));
    // Listed in option order, since the loop uses the option number as the index. A new option
    // needs its code here too, as at() must stay within the list.
    const QStringList codes{QStringLiteral("HKD"), QStringLiteral("CNY"), QStringLiteral("MOP"), QStringLiteral("NTD")};
    for (int option = 0; option < TRVRegionalOrderRules::OptionCount; ++option) {
        // A new choice each time starts from the dollar, where every slot still offers its own
        // currency. With a reused one, the result could depend on the press before.
        TRVRegionalOrderRules::CurrencyChoice fresh;
        fresh.press(option);
        EXPECT_EQ(fresh.code(), codes.at(option));
    }
}

TEST(OrderListRulesTest, TheRemindButtonNeedsAWholeHourReadToTheMillisecond)
{
    // Milliseconds in the tens of thousands of millions: a single-precision
    // reading rounds them by minutes and puts the hour on the wrong side.
    const QString ordered = QStringLiteral("2026-12-10 15:20:00");
    const qint64 orderMs =
        QDateTime::fromString(ordered, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toMSecsSinceEpoch();
    // The two times come in different forms: the order time as a formatted date, the update time
    // as a decimal count of milliseconds.
    const auto at = [orderMs](qint64 later) { return QString::number(orderMs + later); };
    struct Case
    {
        int status;
        QString update;
        bool regionAllows;
        bool shown;
    };
    // Each row breaks at most one condition. Statuses 2 and 3 qualify and exactly one hour is
    // enough, but one millisecond less is not. Near 1.8 million million, neighbouring
    // single-precision values lie 131072 ms apart, over two minutes, so they could not tell these
    // rows apart.
    const Case cases[] = {
        {2, at(3600 * 1000), true, true},
        {2, at(3600 * 1000 - 1), true, false},
        {3, at(3600 * 1000 + 1), true, true},
        {3, at(3600 * 1000 - 500), true, false},
        {2, at(5 * 3600 * 1000), false, false}, // a region that never offers it
        {1, at(5 * 3600 * 1000), true, false},
        {5, at(5 * 3600 * 1000), true, false},
        {2, QStringLiteral("2026-12-10 18:00:00"), true, false}, // not a millisecond count
        {2, at(-5 * 3600 * 1000), true, false},
    };
    for (const Case& c : cases) {
        // The outer QString turns the joined pieces into a real string, since + may yield a string
        // builder without toStdString().
        SCOPED_TRACE(QString(QString::number(c.status) + QLatin1Char(32) + c.update).toStdString());
        EXPECT_EQ(TRVOrderListRules::showsRemind(c.status, ordered, c.update, c.regionAllows), c.shown);
    }
    // An order time in another format cannot be read, so there is no button, although the status,
    // the region and the two hours would all allow it.
    EXPECT_FALSE(TRVOrderListRules::showsRemind(2, QStringLiteral("10/12/2026"), at(7200 * 1000), true));
}

TEST(OrderListRulesTest, CellsHeightsTitlesAndTheTwoStatusTables)
{
    using TRVOrderListRules::CellKind;
    // Within the unfinished segment the status picks the cell, and these four get the history
    // cell. Status 2 below shows that the history segment uses that cell even for a status that
    // has the base cell here.
    for (int status : {4, 6, 7, 8})
        EXPECT_EQ(TRVOrderListRules::cellKind(TRVOrderListRules::UnfinishedSegment, status), CellKind::History);
    for (int status : {1, 2, 3, 5, 9})
        EXPECT_EQ(TRVOrderListRules::cellKind(TRVOrderListRules::UnfinishedSegment, status), CellKind::Base);
    EXPECT_EQ(TRVOrderListRules::cellKind(TRVOrderListRules::HistorySegment, 2), CellKind::History);
    EXPECT_EQ(TRVOrderListRules::rowHeight(CellKind::History), 115);
    EXPECT_EQ(TRVOrderListRules::rowHeight(CellKind::Base), 155);
    EXPECT_EQ(TRVOrderListRules::segmentTitle(0, 5), QStringLiteral("未完成订单(5)"));
    // A count of zero drops the brackets altogether instead of showing "(0)".
    EXPECT_EQ(TRVOrderListRules::segmentTitle(0, 0), QStringLiteral("未完成订单"));
    EXPECT_EQ(TRVOrderListRules::segmentTitle(1, 1), QStringLiteral("历史订单(1)"));
    // Codes 3 and 5 read differently in the two tables.
    EXPECT_EQ(TRVOrderListRules::baseStatus(3).text, QStringLiteral("已下单"));
    EXPECT_EQ(TRVOrderListRules::historyStatus(3).text, QStringLiteral("等待收件"));
    EXPECT_EQ(TRVOrderListRules::baseStatus(5).text, QStringLiteral("已预约"));
    EXPECT_EQ(TRVOrderListRules::historyStatus(5).text, QStringLiteral("已下单"));
    EXPECT_EQ(TRVOrderListRules::baseStatus(4).tip, std::nullopt) << "the tip stays as it was";
    // Two kinds of "nothing" must be kept apart: a text or tip without a value, and a picture that
    // is present but empty. Code 9 has no text of its own, yet it still gets the base cell in the
    // unfinished segment.
    const auto unknown = TRVOrderListRules::baseStatus(9);
    EXPECT_FALSE(unknown.text);
    EXPECT_TRUE(unknown.picture.isEmpty()) << "the picture is cleared";
}

TEST(OrderDetailRowsTest, EachRegionHasItsRowTable)
{
    using TRVOrderDetailRows::Region;
    using TRVOrderDetailRows::Row;
    struct Case
    {
        Region region;
        int waybillType;
        // The expected rows from top to bottom, each with its height. The whole list is compared,
        // so a changed order or height fails just as a missing row does.
        QList<TRVOrderDetailRows::Line> rows;
    };
    const Case cases[] = {
        {Region::HMT, 0,
         {{Row::Sender, 60}, {Row::Destination, 30}, {Row::NormalShipment, 130}, {Row::Order, 100}, {Row::Waybill, 44}}},
        {Region::HMT, 1, {{Row::Sender, 60}, {Row::ElecShipment, 160}, {Row::Order, 100}, {Row::Waybill, 44}}},
        {Region::Overseas, 0, {{Row::Sender, 60}, {Row::NormalShipment, 70}, {Row::Order, 100}, {Row::Waybill, 44}}},
        {Region::Overseas, 1, {{Row::Sender, 60}, {Row::ElecShipment, 160}, {Row::Order, 100}, {Row::Waybill, 44}}},
        {Region::Mainland, 0, {{Row::Sender, 60}, {Row::NormalShipment, 100}, {Row::Order, 100}, {Row::Waybill, 44}}},
        {Region::Mainland, 1,
         {{Row::Sender, 60}, {Row::Receiver, 60}, {Row::ElecShipment, 190}, {Row::Order, 100}, {Row::Waybill, 44}}},
    };
    for (const Case& c : cases) {
        // Puts both keys into one number: a region of value 2 with type 1 is traced as 21.
        SCOPED_TRACE(int(c.region) * 10 + c.waybillType);
        EXPECT_EQ(TRVOrderDetailRows::rows(c.region, c.waybillType), c.rows);
    }
    EXPECT_EQ(TRVOrderDetailRows::waybillTypeOf(QStringLiteral("0")), 0);
    // A missing type counts as 1, so such an order gets the table with the ElecShipment row.
    EXPECT_EQ(TRVOrderDetailRows::waybillTypeOf(QString()), 1);
    // Only a number of twelve characters is shown as it is. Eleven, thirteen or none at all give
    // the text for a number not yet issued.
    for (const char* number : {"61234567890", "6123456789012", ""})
        EXPECT_EQ(TRVOrderDetailRows::waybillText(QString::fromLatin1(number)), QStringLiteral("运单号暂未生成"));
    EXPECT_EQ(TRVOrderDetailRows::waybillText(QStringLiteral("612345678901")), QStringLiteral("612345678901"));
}

namespace {

// Sets just the country and the province, and the other fields stay as constructed. The names may
// be Chinese, hence fromUtf8 and not fromLatin1.
TRVRegionPersistentData place(const char* country, const char* countryName, const char* province,
                              const char* provinceName)
{
    TRVRegionPersistentData region;
    region.setCountry_id(QString::fromUtf8(country));
    region.setCountry_name(QString::fromUtf8(countryName));
    region.setProvince_id(QString::fromUtf8(province));
    region.setProvince_name(QString::fromUtf8(provinceName));
    return region;
}

// Complete for a mobile number except for the region. The area code and landline are left empty,
// so each test fills in only the part it is about.
TRVAddressFormEngine::Fields regionalFields()
{
    TRVAddressFormEngine::Fields fields;
    fields.name = QStringLiteral("陳大文");
    fields.mobile = QStringLiteral("91234567");
    fields.detail = QStringLiteral("皇后大道中99號");
    return fields;
}

} // namespace

// The row text and the chosen place are made to disagree. A filled row without a place is still
// missing its region, an empty row with a place is not, and a mainland place does not count under
// the Hong Kong, Macau and Taiwan policy.
TEST(RegionalAddressFormEngineTest, ARegionCountsAsChosenByThePlaceNotByARowText)
{
    using Field = TRVAddressFormEngine::Field;
    struct Case
    {
        TRVAddressRegionPolicy policy;
        std::optional<TRVRegionPersistentData> chosen;
        QString rowText; // what a row might show (translated, or a placeholder)
        Field missing;
    };
    const Case cases[] = {
        {TRVAddressRegionPolicy::hongKongMacauTaiwan(), std::nullopt, QStringLiteral("選擇地區"), Field::Region},
        {TRVAddressRegionPolicy::hongKongMacauTaiwan(), place("HK", "香港", "852", "香港"), QStringLiteral("香港"),
         Field::None},
        {TRVAddressRegionPolicy::hongKongMacauTaiwan(), place("CN", "中国", "440000", "广东省"),
         QStringLiteral("广东省"), Field::Region},
        {TRVAddressRegionPolicy::overseas(), place("JP", "Japan", "JP-13", "Tokyo"), QString(), Field::None},
        {TRVAddressRegionPolicy::overseas(), std::nullopt, QStringLiteral("anything"), Field::Region},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so a place chosen in one cannot carry over to the next.
        TRVAddressFormEngine engine(c.policy, 0, std::nullopt);
        if (c.chosen)
            engine.choosePickedRegion(*c.chosen);
        TRVAddressFormEngine::Fields fields = regionalFields();
        fields.region = c.rowText;
        SCOPED_TRACE(c.rowText.toStdString());
        EXPECT_EQ(engine.missingField(fields), c.missing);
    }
}

TEST(RegionalAddressFormEngineTest, TheAreaCodeIsItsOwnFieldRequiredOnlyInHongKongMacauAndTaiwan)
{
    using Field = TRVAddressFormEngine::Field;
    for (const bool overseas : {false, true}) {
        SCOPED_TRACE(overseas);
        TRVAddressFormEngine engine(overseas ? TRVAddressRegionPolicy::overseas()
                                             : TRVAddressRegionPolicy::hongKongMacauTaiwan(),
                                    0, std::nullopt);
        engine.choosePickedRegion(place("HK", "香港", "852", "香港"));
        // Kind 1 is the landline. From here on the mobile number already in the fields no longer
        // satisfies the check.
        engine.chooseNumberKind(1);
        TRVAddressFormEngine::Fields fields = regionalFields();
        fields.landline = QStringLiteral("25551234");
        EXPECT_EQ(engine.missingField(fields), overseas ? Field::None : Field::AreaCode);
        // With both parts empty, the regional policy names the area code and the overseas one the
        // landline, as it does not ask for the area code.
        fields.landline.clear();
        EXPECT_EQ(engine.missingField(fields), overseas ? Field::Landline : Field::AreaCode)
            << "the area code is checked after the number";
        fields.areaCode = QStringLiteral("852");
        fields.landline = QStringLiteral("25551234");
        EXPECT_EQ(engine.missingField(fields), Field::None);
        engine.update(fields);
        // The area code is stored apart from the number, and it is kept overseas as well, where it
        // is optional.
        EXPECT_EQ(engine.entry().areaCode(), QStringLiteral("852"));
        EXPECT_EQ(engine.entry().phone(), QStringLiteral("25551234"));
    }
}

TEST(RegionalAddressFormEngineTest, SwitchingThePhoneKindKeepsWhatIsBeingTyped)
{
    TRVAddressFormEngine engine(TRVAddressRegionPolicy::hongKongMacauTaiwan(), 0, std::nullopt);
    TRVAddressFormEngine::Fields typed = regionalFields();
    typed.mobile = QStringLiteral("9123"); // typed, the field not yet left
    // The fields are handed over with the switch so that the engine stores them first. Even the
    // unfinished "9123" is kept, as the switch does not check the number.
    engine.chooseNumberKind(1, typed);
    EXPECT_FALSE(engine.isMobile());
    typed.areaCode = QStringLiteral("852");
    typed.landline = QStringLiteral("2555");
    // Switching back stores the landline parts too, so the entry then holds both kinds of number,
    // whichever one is in use.
    engine.chooseNumberKind(0, typed);
    EXPECT_TRUE(engine.isMobile());
    EXPECT_EQ(engine.entry().mobile(), QStringLiteral("9123"));
    EXPECT_EQ(engine.entry().areaCode(), QStringLiteral("852"));
    EXPECT_EQ(engine.entry().phone(), QStringLiteral("2555"));
    EXPECT_EQ(engine.entry().name(), QStringLiteral("陳大文"));
}

TEST(RegionalAddressFormEngineTest, TheOverseasRegionRowShowsTheCountryName)
{
    TRVAddressFormEngine engine(TRVAddressRegionPolicy::overseas(), 0, std::nullopt);
    EXPECT_EQ(engine.regionText(), QString()) << "a new entry shows an empty region";
    engine.choosePickedRegion(place("JP", "Japan", "JP-13", "Tokyo"));
    // The region text in these fields is empty, yet the update does not wipe the chosen place: the
    // row still reads "Japan", the country and not the province "Tokyo".
    engine.update(regionalFields());
    EXPECT_EQ(engine.regionText(), QStringLiteral("Japan"));
}
