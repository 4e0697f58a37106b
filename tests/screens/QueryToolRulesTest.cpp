// The query tools' rules, without widgets.
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"
#include "UI/Common/ServiceList/TRVServiceLinkList.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

using namespace TRVQueryToolRules;

// The ids are made from the names with the prefixes P-, C- and D-, so a province id put where a
// city id or a name belongs fails the comparison. The country name is 中国 whatever the country id
// is, so a Hong Kong or Japan place built here differs in country by its id alone. An empty name
// still gives an id: "" as the city becomes "C-".
TRVRegionPersistentData queryPlace(const char* country, const char* province, const char* city, const char* county)
{
    TRVRegionPersistentData r;
    r.setCountry_id(QString::fromUtf8(country));
    r.setCountry_name(QStringLiteral("中国"));
    r.setProvince_id(QStringLiteral("P-") + QString::fromUtf8(province));
    r.setProvince_name(QString::fromUtf8(province));
    r.setCity_id(QStringLiteral("C-") + QString::fromUtf8(city));
    r.setCity_name(QString::fromUtf8(city));
    r.setCounty_id(QStringLiteral("D-") + QString::fromUtf8(county));
    r.setCounty_name(QString::fromUtf8(county));
    return r;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. Failures carry the
// line numbers of this helper, not those of the calling test.
void expectSamePlace(const TRVRegionPersistentData& a, const TRVRegionPersistentData& b)
{
    EXPECT_EQ(a.country_id(), b.country_id());
    EXPECT_EQ(a.country_name(), b.country_name());
    EXPECT_EQ(a.province_id(), b.province_id());
    EXPECT_EQ(a.province_name(), b.province_name());
    EXPECT_EQ(a.city_id(), b.city_id());
    EXPECT_EQ(a.city_name(), b.city_name());
    EXPECT_EQ(a.county_id(), b.county_id());
    EXPECT_EQ(a.county_name(), b.county_name());
}

TEST(QueryToolRules, BothEndsOfAHistoryRowComeBackAsTheyWentInAndSendTheirIds)
{
    const TRVRegionPersistentData origin = queryPlace("CN", "广东省", "深圳市", "南山区");
    // Province and city share the name 上海市 here, so only the ids P-上海市 and C-上海市 can show that the
    // two were mixed up.
    const TRVRegionPersistentData destination = queryPlace("CN", "上海市", "上海市", "浦东新区");
    TRVToolFreightQueryHistoryPersistentData row;
    setOrigin(row, origin);
    setDestination(row, destination);
    // Reads the row's own fields as well, because a round trip alone would still pass if the
    // setter and the getter made the same mistake, such as both using the other end.
    EXPECT_EQ(row.originProvinceID(), QStringLiteral("P-广东省"));
    EXPECT_EQ(row.destCounty(), QStringLiteral("浦东新区"));
    expectSamePlace(originOf(row), origin);
    expectSamePlace(destinationOf(row), destination);
    {
        SCOPED_TRACE("the ends are not swapped");
        EXPECT_NE(originOf(row).province_name(), destinationOf(row).province_name());
    }

    TRVToolRangeQueryHistoryPersistentData placeRow;
    setPlace(placeRow, destination);
    expectSamePlace(placeOf(placeRow), destination);

    // The region input takes ids, not names, and the county id goes out as the district code.
    const TRVFreightRegionInputUIData codes = regionCodes(origin);
    EXPECT_EQ(codes.countryCode(), QStringLiteral("CN"));
    EXPECT_EQ(codes.provinceCode(), QStringLiteral("P-广东省"));
    EXPECT_EQ(codes.cityCode(), QStringLiteral("C-深圳市"));
    EXPECT_EQ(codes.districtCode(), QStringLiteral("D-南山区"));
    EXPECT_EQ(placeText(QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区")),
              QStringLiteral("广东省 深圳市 南山区"));
}

TEST(QueryToolRules, SearchHistoryEntriesJoinAndSplitAtTheSeparator)
{
    EXPECT_EQ(joinSearchEntry(QStringLiteral("广东省 深圳市 南山区"), QStringLiteral("科技园")),
              QStringLiteral("广东省 深圳市 南山区$#$科技园"));
    struct Case
    {
        const char* entry;
        bool hasRegion;
        const char* region;
        const char* text;
    };
    // An entry has a region only when the separator splits it into exactly two pieces. An empty
    // second piece still counts, so a trailing $#$ keeps the region with empty text. With no
    // separator, or with two as in a$#$b$#$c, the whole entry comes back unchanged as text and the
    // region stays empty.
    const Case cases[] = {
        {"广东省 深圳市 南山区$#$科技园", true, "广东省 深圳市 南山区", "科技园"},
        {"广东省 深圳市 南山区$#$", true, "广东省 深圳市 南山区", ""},
        {"科技园", false, "", "科技园"},
        {"a$#$b$#$c", false, "", "a$#$b$#$c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const SearchEntry entry = splitSearchEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(entry.hasRegion, c.hasRegion);
        EXPECT_EQ(entry.region, QString::fromUtf8(c.region));
        EXPECT_EQ(entry.text, QString::fromUtf8(c.text));
    }
}

TEST(QueryToolRules, HotLineAndOrderForm)
{
    EXPECT_EQ(hotlineNumber({QStringLiteral("95338")}), QStringLiteral("95338"));
    EXPECT_EQ(hotlineNumber({QStringLiteral("1"), QStringLiteral("2")}), QStringLiteral("2")) << "the last";
    // QString compares a null string equal to an empty one, so this accepts either as the answer
    // for an empty list.
    EXPECT_EQ(hotlineNumber({}), QString());
    EXPECT_EQ(callAddress(QStringLiteral("95338")), QStringLiteral("tel://95338"));
    EXPECT_EQ(orderFormForRegion(0), OrderForm::Mainland);
    EXPECT_EQ(orderFormForRegion(1), OrderForm::HMT);
    EXPECT_EQ(orderFormForRegion(2), OrderForm::Overseas);
    // Region types run from 0 to 2. A value on either side of that range gives None instead of
    // falling back to one of the forms.
    EXPECT_EQ(orderFormForRegion(3), OrderForm::None);
    EXPECT_EQ(orderFormForRegion(-1), OrderForm::None);
}

TEST(QueryToolRules, FreightWeightsUnitsAndAnswerLines)
{
    const QList<float> weights = freightWeights();
    // From 1 to 100 there are 99 / 0.5 = 198 steps, hence 199 values. This has to be an ASSERT
    // because the lines below index the list: weights[197] is 1 + 197 * 0.5 = 99.5, the last value
    // but one.
    ASSERT_EQ(weights.size(), 199) << "1 to 100 in half kilograms, not 200";
    // Whole weights are written without a decimal part, "1" and not "1.0", while half steps keep
    // theirs.
    EXPECT_EQ(weightText(weights.first()), QStringLiteral("1"));
    EXPECT_EQ(weightText(weights[1]), QStringLiteral("1.5"));
    EXPECT_EQ(weightText(weights[197]), QStringLiteral("99.5"));
    EXPECT_EQ(weightText(weights.last()), QStringLiteral("100"));
    EXPECT_EQ(freightUnitCode(QStringLiteral("kg")), QStringLiteral("0"));
    EXPECT_EQ(freightUnitCode(QString()), QStringLiteral("1")) << "no unit chosen goes as pounds";

    struct Case
    {
        const char* title;
        int lines;
        const char* text;
    };
    // The line count is the number of <br> tags plus one. So an empty title still takes one line,
    // and "a<br>" takes two, the second one empty. The count and the text must agree, since both
    // treat each <br> as one line break.
    const Case cases[] = {
        {"标准快递", 1, "标准快递"},
        {"标准快递<br>首重：12元<br>预计运费：16元", 3, "标准快递\n首重：12元\n预计运费：16元"},
        {"", 1, ""},
        {"a<br>", 2, "a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(answerLineCount(QString::fromUtf8(c.title)), c.lines);
        EXPECT_EQ(answerText(QString::fromUtf8(c.title)), QString::fromUtf8(c.text));
    }
}

TEST(QueryToolRules, TheRangeAsksForAPostalCodeByCountryAndLanguage)
{
    struct Case
    {
        // nullopt means that there is no country, which is a case of its own: it gives one row in
        // zh_CN but two in en_US.
        std::optional<QString> country;
        const char* language;
        int rows;
    };
    // Two rows mean that a postal code is asked for. In the Chinese and Japanese cases CN, HK, MC,
    // TW and a missing country need one row and US needs two. In en_US only HK and MC stay at one
    // row, so the same mainland place gives 1 or 2 depending on the language.
    const Case cases[] = {
        {QStringLiteral("CN"), "zh_CN", 1}, {QStringLiteral("HK"), "zh_CN", 1}, {QStringLiteral("MC"), "zh_TW", 1},
        {QStringLiteral("TW"), "ja_JP", 1}, {QStringLiteral("US"), "zh_CN", 2}, {std::nullopt, "zh_CN", 1},
        {QStringLiteral("CN"), "en_US", 2}, {QStringLiteral("TW"), "en_US", 2}, {QStringLiteral("HK"), "en_US", 1},
        {QStringLiteral("MC"), "en_US", 1}, {QStringLiteral("US"), "en_US", 2}, {std::nullopt, "en_US", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.value_or(QStringLiteral("(none)")).toStdString() + " " + c.language);
        EXPECT_EQ(rangeConditionRows(c.country, QString::fromLatin1(c.language)), c.rows);
    }
    // The second row adds 146 - 100 = 46 to the height. RangeToolTest expects the same two heights
    // from the table on screen.
    EXPECT_EQ(rangeConditionsHeight(1), 100);
    EXPECT_EQ(rangeConditionsHeight(2), 146);

    // The first argument is the row count from rangeConditionRows. With one row the region is
    // enough. With two rows both fields must be filled, though a single character such as "7" will
    // do as the postal code, and a postal code without a region is refused.
    EXPECT_FALSE(rangeQueryAllowed(1, QString(), QString()));
    EXPECT_TRUE(rangeQueryAllowed(1, QStringLiteral("广东省 深圳市 南山区"), QString()));
    EXPECT_FALSE(rangeQueryAllowed(2, QStringLiteral("Texas"), QString()));
    EXPECT_TRUE(rangeQueryAllowed(2, QStringLiteral("Texas"), QStringLiteral("7")));
    EXPECT_FALSE(rangeQueryAllowed(2, QString(), QStringLiteral("75001")));

    // When the second text is empty, its label and the <br><br> before it are left out too, so no
    // bare heading is shown.
    EXPECT_EQ(rangeAnswerHtml(QStringLiteral("服务范围："), QStringLiteral("A"), QStringLiteral("非服务范围："), QString()),
              QStringLiteral("服务范围：A"));
    EXPECT_EQ(rangeAnswerHtml(QStringLiteral("服务范围："), QStringLiteral("A"), QStringLiteral("非服务范围："),
                              QStringLiteral("B")),
              QStringLiteral("服务范围：A<br><br>非服务范围：B"));
}

TEST(QueryToolRules, RatesOfferThreeUtcDatesLabelCurrenciesAndReadTheSecondPiece)
{
    // Shortly after midnight in Shanghai it is still the day before in UTC.
    const QDateTime shanghai(QDate(2026, 12, 12), QTime(1, 30), QTimeZone(QByteArrayLiteral("Asia/Shanghai")));
    // 01:30 on 12 December in Shanghai, eight hours ahead, is 17:30 on 11 December in UTC, so the
    // list starts at the 11th. The dates run from newest to oldest.
    EXPECT_EQ(rateDates(shanghai), (QStringList{"2026-12-11", "2026-12-10", "2026-12-09"}));
    const QDateTime newYear(QDate(2027, 1, 1), QTime(12, 0), QTimeZone::utc());
    // Counting back from 1 January has to change the year as well as the month.
    EXPECT_EQ(rateDates(newYear), (QStringList{"2027-01-01", "2026-12-31", "2026-12-30"}));

    // Fatal on a wrong size, because index 10 below would otherwise read past the end of a shorter
    // list.
    ASSERT_EQ(currencies().size(), 11);
    // The codes are C strings, so STREQ is needed; EXPECT_EQ would compare the pointers and not
    // the characters.
    EXPECT_STREQ(currencies()[0].code, "CNY");
    EXPECT_STREQ(currencies()[3].code, "NTD") << "not TWD";
    EXPECT_STREQ(currencies()[10].code, "THB");
    // In zh_CN the label is the name followed by the code. In en_US the given name is ignored and
    // the code stands alone.
    EXPECT_EQ(currencyLabel(QStringLiteral("EUR"), QStringLiteral("欧元"), QStringLiteral("zh_CN")), QStringLiteral("欧元 EUR"));
    EXPECT_EQ(currencyLabel(QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("en_US")), QStringLiteral("EUR"));

    struct Case
    {
        const char* total;
        std::optional<QString> amount;
    };
    // The text is split at spaces and the second piece is the amount: "100.00CNY= 14.08" gives
    // "100.00CNY=" and "14.08". A third piece such as USD is ignored. With fewer than two pieces
    // there is no amount, which is nullopt and not an empty string.
    const Case cases[] = {
        {"100.00CNY= 14.08", QStringLiteral("14.08")},
        {"100 14.08 USD", QStringLiteral("14.08")},
        {"14.08", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(convertedAmount(QString::fromLatin1(c.total)), c.amount);
    }
    // An empty field is sent as zero; other text goes out as it was typed.
    EXPECT_EQ(amountToSend(QString()), QStringLiteral("0"));
    EXPECT_EQ(amountToSend(QStringLiteral("12.5")), QStringLiteral("12.5"));
}

// Every region's service lists build their pages' addresses with one rule: a
// secure link used to get the endpoint put in front of it on one region's
// list, another scheme on the other's.
TEST(QueryToolRules, AServicePageWithASchemeIsUsedAsItIsAndAPathFollowsTheEndpoint)
{
    // The endpoint already ends in a slash and the path is simply appended. That is why a path
    // with its own leading slash gives "//" in the table below.
    const QString endpoint = QStringLiteral("http://127.0.0.1:8077/");
    struct Case
    {
        const char* url;
        const char* page;
    };
    // Only a full "://" marks an address as complete, so "https:/broken" and "http:" are treated
    // as paths. Letter case does not matter and is kept. An empty path gives the endpoint itself.
    const Case cases[] = {
        {"http://example.com/a.html", "http://example.com/a.html"},
        {"https://example.com/a.html", "https://example.com/a.html"},
        {"HTTPS://example.com/a.html", "HTTPS://example.com/a.html"},
        {"ftp://example.com/f", "ftp://example.com/f"},
        {"pages/service/3.html", "http://127.0.0.1:8077/pages/service/3.html"},
        {"/pages/service/3.html", "http://127.0.0.1:8077//pages/service/3.html"},
        {"https:/broken", "http://127.0.0.1:8077/https:/broken"},
        {"http:", "http://127.0.0.1:8077/http:"},
        {"", "http://127.0.0.1:8077/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(TRVServiceLinkList::pageAddress(QString::fromLatin1(c.url), endpoint), QString::fromLatin1(c.page));
    }
}

TEST(QueryToolRules, ATypedWeightIsANumberWithAtMostThreeDecimals)
{
    struct Case
    {
        const char* typed;
        // The two flags differ for "" and ".", which a user passes through while typing or
        // deleting. Refusing them in the field would make ".5" impossible to type, yet neither is
        // a number to send.
        bool accepted; // may stand in the field
        bool sendable; // may go to the server
    };
    // "1.234" has three decimals and passes, "1.2345" has four and is refused. "1." may be sent
    // although nothing follows the point. Signs, exponents, spaces and the full-width digit １ are
    // refused, so a general number parser would be too lenient here.
    const Case cases[] = {
        {"", true, false},        {"1", true, true},        {"1.", true, true},        {"1.5", true, true},
        {"1.234", true, true},    {"1.2345", false, false}, {"1.2.3", false, false},   {"1.2.", false, false},
        {".", true, false},       {".5", true, true},       {"0.001", true, true},     {"1a", false, false},
        {"-1", false, false},     {"1e3", false, false},    {" 1", false, false},      {"１", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(typedWeightAccepted(QString::fromUtf8(c.typed)), c.accepted);
        EXPECT_EQ(weightSendable(QString::fromUtf8(c.typed)), c.sendable);
    }
}

TEST(QueryToolRules, AnEndOutsideTheMainlandAsksForTheGoodsTypeAndATaiwanOriginEmptiesTheDestination)
{
    const TRVRegionPersistentData shenzhen = queryPlace("CN", "广东省", "深圳市", "南山区");
    const TRVRegionPersistentData hongKong = queryPlace("HK", "香港", "九龍", "深水埗區");
    const TRVRegionPersistentData japan = queryPlace("JP", "日本", "", "");
    const TRVRegionPersistentData none;
    // The goods type is needed as soon as one end, origin or destination, has a country other than
    // the mainland.
    EXPECT_FALSE(needsGoodsType(shenzhen, shenzhen));
    EXPECT_FALSE(needsGoodsType(none, shenzhen)) << "a missing country counts as the mainland";
    EXPECT_TRUE(needsGoodsType(hongKong, shenzhen));
    EXPECT_TRUE(needsGoodsType(shenzhen, japan));
    EXPECT_TRUE(needsGoodsType(none, japan));

    TRVRegionPersistentData taipei = queryPlace("TW", "台湾", "台北市", "信义区");
    // queryPlace would leave the province id as P-台湾, so the id 886 is set by hand for this case.
    // Hong Kong, also outside the mainland, keeps the destination.
    taipei.setProvince_id(QStringLiteral("886"));
    EXPECT_TRUE(originClearsDestination(taipei));
    EXPECT_FALSE(originClearsDestination(hongKong));
    EXPECT_FALSE(originClearsDestination(none));
}

} // namespace
