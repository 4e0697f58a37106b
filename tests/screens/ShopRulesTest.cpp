// The widget-free rules of the service-point and courier-review screens.
#include "UI/Common/ShopSearch/TRVShopSearchEngine.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"
#include "UI/Mainland/LanxShop/TRVShopRoute.h"
#include "UI/Common/Shop/TRVShopRules.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVImpressionRanking.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <optional>

namespace {

// One display template with the icons and names it must give. The template is optional so that a
// missing one can be told from a malformed one in the same table.
struct ServiceCase
{
    std::optional<QString> displayTemplate;
    QStringList icons;
    QStringList names;
};

// The template is three flags in a fixed order: sending, receiving, collecting cash. "101"
// therefore gives the first and third icon, and the names follow the same order. A text of another
// length, or one with a character other than 0 and 1, gives nothing at all: "120" does not even
// keep the sending icon that its leading 1 would ask for.
TEST(ShopRulesTest, ServiceIconsAndNamesFillFromTheFirstPlace)
{
    const QString send = QStringLiteral("shop_content_send");
    const QString receive = QStringLiteral("shop_content_receive");
    const QString cash = QStringLiteral("shop_content_cash");
    const ServiceCase cases[] = {
        {QStringLiteral("100"), {send}, {QStringLiteral("寄件服务")}},
        {QStringLiteral("010"), {receive}, {QStringLiteral("代收快件")}},
        {QStringLiteral("001"), {cash}, {QStringLiteral("代收货款")}},
        {QStringLiteral("101"), {send, cash}, {QStringLiteral("寄件服务"), QStringLiteral("代收货款")}},
        {QStringLiteral("011"), {receive, cash}, {QStringLiteral("代收快件"), QStringLiteral("代收货款")}},
        {QStringLiteral("111"), {send, receive, cash}, {QStringLiteral("寄件服务"), QStringLiteral("代收快件"), QStringLiteral("代收货款")}},
        {QStringLiteral("000"), {}, {}},
        {std::nullopt, {}, {}},
        {QStringLiteral("1"), {}, {}},
        {QStringLiteral("1111"), {}, {}},
        {QStringLiteral("120"), {}, {}},
    };
    for (const ServiceCase& c : cases) {
        SCOPED_TRACE(c.displayTemplate.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(TRVShopRules::serviceIcons(c.displayTemplate), c.icons);
        EXPECT_EQ(TRVShopRules::serviceNames(c.displayTemplate), c.names);
    }
}

// The list text turns to kilometres strictly above 1000 and keeps one decimal: 1000 stays "1000m",
// 1001 becomes "1.0km", and 12345 becomes 12.345 and so "12.3km". The near text stays in metres at
// any size. Text that is no number keeps its characters and gets the unit. An empty distance
// differs between the two: the list still writes a bare "m", the near text is empty.
TEST(ShopRulesTest, DistanceTexts)
{
    const struct
    {
        QString distance;
        QString list;
        QString near;
    } cases[] = {
        {QStringLiteral("300"), QStringLiteral("300m"), QStringLiteral("300m")},
        {QStringLiteral("1000"), QStringLiteral("1000m"), QStringLiteral("1000m")},
        {QStringLiteral("1001"), QStringLiteral("1.0km"), QStringLiteral("1001m")},
        {QStringLiteral("2500"), QStringLiteral("2.5km"), QStringLiteral("2500m")},
        {QStringLiteral("999.5"), QStringLiteral("999.5m"), QStringLiteral("999.5m")},
        {QStringLiteral("12345"), QStringLiteral("12.3km"), QStringLiteral("12345m")},
        {QStringLiteral(""), QStringLiteral("m"), QString()},
        {QStringLiteral("abc"), QStringLiteral("abcm"), QStringLiteral("abcm")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance.toStdString());
        EXPECT_EQ(TRVShopRules::listDistanceText(c.distance), c.list);
        EXPECT_EQ(TRVShopRules::nearDistanceText(c.distance), c.near);
    }
}

// Every point code against every filter code: a point passes unless it is
// known to lack a service the filter asks for.
TEST(ShopRulesTest, APointPassesTheServiceFilterOnlyWhenItOffersTheService)
{
    using TRVShopRules::offersService;
    // The order of these five codes is the order of the columns in passes below, so a code added
    // here needs a column there and a new bound in the inner loop.
    const std::optional<QString> points[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString(),
                                             std::nullopt};
    const struct
    {
        // A plain int rather than the named filters, so that a code outside them can be tried: 7
        // filters nothing out, just as AnyService does.
        int filter;
        // SendingAndPickUp asks for both services at once, so code "1" and code "2" each fail it
        // and "3" passes. The last two columns are true in each row, because a point that says
        // nothing about its services is not known to lack one.
        bool passes[5]; // sending only, pick-up only, both, empty, none
    } cases[] = {
        {TRVShopRules::AnyService, {true, true, true, true, true}},
        {TRVShopRules::Sending, {true, false, true, true, true}},
        {TRVShopRules::SelfPickUp, {false, true, true, true, true}},
        {TRVShopRules::SendingAndPickUp, {false, false, true, true, true}},
        {7, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "filter " << c.filter << ", point " << i);
            EXPECT_EQ(offersService(points[i], c.filter), c.passes[i]);
        }
    }
}

// A point's place is read from the server's texts as the phone reads them, in
// single precision; plain decimals take a short way, which must give the same
// value as the full reading, and anything else still reads as before.
TEST(ShopRulesTest, PointCoordinatesReadAsSinglePrecisionNumbers)
{
    // A mix of plain decimals and of texts with signs, spaces, exponents, long fractions, wide
    // digits or no number at all. The first kind may take the short way, and the others show that
    // it does not swallow a text it would read differently from toFloat.
    const QString texts[] = {
        QStringLiteral("31.203500"), QStringLiteral("121.473700"), QStringLiteral("-33.8688"),
        QStringLiteral("0"),         QStringLiteral("-0"),         QStringLiteral("22.28552200000000000000001"),
        QStringLiteral("180.0"),     QStringLiteral("31.2035007"), QStringLiteral("12."),
        QStringLiteral(".5"),        QStringLiteral(" 31.2 "),     QStringLiteral("+31.2"),
        QStringLiteral("3.1e1"),     QStringLiteral("31,2"),       QStringLiteral("--1"),
        QStringLiteral("1-2"),       QStringLiteral(""),           QStringLiteral("abc"),
        QStringLiteral("１２"),      QStringLiteral("1e40"),       QStringLiteral("99999999999"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // The longitude text stays fixed at 121.5, which single precision holds exactly. The check
        // on it can therefore be exact, and it shows that an unreadable latitude does not disturb
        // the other half.
        const platform::GeoCoordinate read = TRVShopRoute::coordinateOf(text, QStringLiteral("121.5"));
        // The full reading is the measure here, whatever it gives: 0 for "abc", infinity for
        // "1e40". It is widened to double because the coordinate's fields are compared as doubles.
        const double expected = static_cast<double>(text.toFloat());
        // NaN is unequal to itself, so an equality check would fail even where both readings
        // agree.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(read.latitude));
        else
            EXPECT_EQ(read.latitude, expected);
        EXPECT_EQ(read.longitude, 121.5);
    }
    // 31.2035 has no exact binary form, so the widened float and the double literal are different
    // numbers. Reading the text in double precision would fail here, although the two look alike
    // when printed.
    EXPECT_EQ(TRVShopRoute::coordinateOf(QStringLiteral("31.2035"), QStringLiteral("121.4737")).latitude,
              static_cast<double>(31.2035f))
        << "single precision, as before";
}

// The map code drops its first character whatever the length, so "010" becomes "10" and a lone "0"
// becomes empty. The search code loses its first character in the four-character cases, "0755" and
// "1852", while "010", "021" and "0" go out whole. The two must not be swapped: they agree on
// "0755" and differ on "010".
TEST(ShopRulesTest, CityCodesAsTheMapAndTheSearchSendThem)
{
    const struct
    {
        QString code;
        QString map;
        QString search;
    } cases[] = {
        {QStringLiteral("0755"), QStringLiteral("755"), QStringLiteral("755")},
        {QStringLiteral("010"), QStringLiteral("10"), QStringLiteral("010")},
        {QStringLiteral("021"), QStringLiteral("21"), QStringLiteral("021")},
        {QStringLiteral("1852"), QStringLiteral("852"), QStringLiteral("852")},
        {QStringLiteral("0"), QString(), QStringLiteral("0")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(TRVShopRules::mapCityID(c.code), c.map);
        EXPECT_EQ(TRVShopRules::searchCityID(c.code), c.search);
    }
}

// The distance is cut to whole metres before it is compared with 9. So 9.99999 counts as 9 and
// settles, while 10.0 does not. Rounding would turn 9.9 into 10 and break the third and fourth
// cases.
TEST(ShopRulesTest, TwoFixesSettleWithinNineMetresAfterTruncation)
{
    const struct
    {
        double metres;
        bool settles;
    } cases[] = {{0, true}, {9.0, true}, {9.9, true}, {9.99999, true}, {10.0, false}, {10.4, false}, {250, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(TRVShopRules::fixesSettle(c.metres), c.settles);
    }
}

TEST(ShopRulesTest, SearchHistoryEntriesSplitIntoRegionAndText)
{
    // The entry is the region, the mark "$#$" and the text. The first case of the table below
    // splits this same entry, so joining and splitting are checked as a round trip.
    EXPECT_EQ(TRVShopRules::historyEntry(QStringLiteral("广东省 深圳市 南山区"), QStringLiteral("科技园")),
              QStringLiteral("广东省 深圳市 南山区$#$科技园"));
    const struct
    {
        QString entry;
        // Kept apart from region because the two can disagree: "$#$科技园" has the mark and so counts
        // as having a region, though that region is empty.
        bool hasRegion;
        QString region;
        QString text;
    } cases[] = {
        {QStringLiteral("广东省 深圳市 南山区$#$科技园"), true, QStringLiteral("广东省 深圳市 南山区"), QStringLiteral("科技园")},
        {QStringLiteral("$#$科技园"), true, QString(), QStringLiteral("科技园")},
        {QStringLiteral("科技园"), false, QString(), QStringLiteral("科技园")},
        {QStringLiteral("上海市$#$张江$#$88号"), false, QString(), QStringLiteral("上海市$#$张江$#$88号")},
    };
    // An entry is split only when the mark gives exactly two parts. With no mark, or with two
    // marks as in the last case, the whole entry is kept as the text and nothing is cut from it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const TRVShopRules::HistoryParts parts = TRVShopRules::splitHistoryEntry(c.entry);
        EXPECT_EQ(parts.hasRegion, c.hasRegion);
        EXPECT_EQ(parts.region, c.region);
        EXPECT_EQ(parts.text, c.text);
    }
    // The words of a region are parted by spaces, and the last one is the narrowest place.
    EXPECT_EQ(TRVShopRules::lastRegionWord(QStringLiteral("广东省 深圳市 南山区")), QStringLiteral("南山区"));
    // A city that bears its province's name is written twice; the repeat is not folded into one.
    EXPECT_EQ(TRVShopRules::regionOfLocation(QStringLiteral("上海市"), QStringLiteral("上海市"), QStringLiteral("浦东新区")),
              QStringLiteral("上海市 上海市 浦东新区"));
    // An empty city is left out together with its space, so no double space appears between
    // province and district.
    EXPECT_EQ(TRVShopRules::regionOfLocation(QStringLiteral("广东省"), QString(), QStringLiteral("南山区")),
              QStringLiteral("广东省 南山区"));
    // Without a province the result is empty, even though a city and a district are known.
    EXPECT_EQ(TRVShopRules::regionOfLocation(QString(), QStringLiteral("深圳市"), QStringLiteral("南山区")), QString());
}

TEST(ShopRulesTest, CountCaptionsAndFollowedPages)
{
    EXPECT_EQ(TRVShopRules::countCaption(QStringLiteral("已赞"), QStringLiteral("12")), QStringLiteral("已赞 12"));
    // An empty count and a missing one both read as 0, so the caption does not end in a bare
    // space.
    EXPECT_EQ(TRVShopRules::countCaption(QStringLiteral("赞"), QStringLiteral("")), QStringLiteral("赞 0"));
    EXPECT_EQ(TRVShopRules::countCaption(QStringLiteral("关注"), std::nullopt), QStringLiteral("关注 0"));
    // Page 1 of 2 is followed by "2". On the last page, or when the second number is missing, the
    // result is "0", which stands for no further page.
    EXPECT_EQ(TRVShopRules::nextPageNumber(QStringLiteral("1"), QStringLiteral("2")), QStringLiteral("2"));
    EXPECT_EQ(TRVShopRules::nextPageNumber(QStringLiteral("2"), QStringLiteral("2")), QStringLiteral("0"));
    EXPECT_EQ(TRVShopRules::nextPageNumber(QStringLiteral("1"), std::nullopt), QStringLiteral("0"));
    // Six decimals, padded with zeros. The map's list request carries its latitude in this same
    // form.
    EXPECT_EQ(TRVShopRules::coordinateText(31.2035), QStringLiteral("31.203500"));
}

// --- impression tags ---

QList<TRVImpressionItem> tags(const QList<int>& counts)
{
    QList<TRVImpressionItem> items;
    for (int i = 0; i < counts.size(); ++i) {
        TRVImpressionItem item;
        item.tagId = QStringLiteral("T%1").arg(i);
        item.title = QStringLiteral("tag%1").arg(i);
        item.refCount = counts[i];
        items.append(item);
    }
    return items;
}

// Drops the leading letter and reads the rest: "T4" gives 4. It matches only ids in the form that
// tags() writes.
int positionOf(const QString& id)
{
    return id.mid(1).toInt();
}

TEST(ImpressionRankingTest, EqualCountsRankByTheWeightOfTheirPlace)
{
    // With equal counts nothing but the weight of the place can decide, so the resulting order
    // shows the weights from the heaviest to the lightest.
    QList<TRVImpressionItem> items = tags({0, 0, 0, 0, 0, 0, 0, 0, 0});
    TRVImpressionRanking::sortRanking(items, positionOf);
    // Indexed by rank, with the place as value: place 4 comes first and place 3 last. The ranks
    // are written into the items while the list keeps its order, which is why items can still be
    // read by place afterwards.
    const int rankedPlaces[] = {4, 1, 6, 2, 8, 5, 7, 0, 3};
    for (int rank = 0; rank < 9; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(items[rankedPlaces[rank]].ranking, rank);
    }
    // Ties rank and look together: place 4 has rank 0 and gets the largest font, 13, while place 0
    // has rank 7 and gets 8.
    EXPECT_EQ(TRVImpressionRanking::fontSize(items[4].ranking), 13);
    EXPECT_EQ(TRVImpressionRanking::verticalSpace(items[4].ranking), 8);
    EXPECT_EQ(TRVImpressionRanking::fontSize(items[0].ranking), 8);
    EXPECT_EQ(TRVImpressionRanking::verticalSpace(items[3].ranking), 4);
}

TEST(ImpressionRankingTest, CountsComeBeforeWeights)
{
    // Two places share the highest count, so both rules are at work: the count puts places 0 and 1
    // in front, and the weight decides between them. Place 4, the heaviest of the nine, comes
    // third because its count is 0.
    QList<TRVImpressionItem> items = tags({5, 5, 0, 0, 0, 0, 0, 0, 0});
    TRVImpressionRanking::sortRanking(items, positionOf);
    EXPECT_EQ(items[1].ranking, 0) << "weight 8 beats weight 2";
    EXPECT_EQ(items[0].ranking, 1);
    EXPECT_EQ(items[4].ranking, 2) << "the heaviest of the others";

    // Counts rising with the place turn the ranks around: place 8, counted 9 times, gets rank 0
    // and place 0 gets rank 8, whatever their weights.
    QList<TRVImpressionItem> spread = tags({1, 2, 3, 4, 5, 6, 7, 8, 9});
    TRVImpressionRanking::sortRanking(spread, positionOf);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(spread[i].ranking, 8 - i);
}

TEST(ImpressionRankingTest, OnlyNineTagsAreRanked)
{
    // The counts are all different, so a ranking that did run would leave ranks other than 0. With
    // ten tags the whole list stays unranked, not just the tenth tag.
    QList<TRVImpressionItem> ten = tags({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    TRVImpressionRanking::sortRanking(ten, positionOf);
    for (const TRVImpressionItem& item : ten)
        EXPECT_EQ(item.ranking, 0);
}

TEST(ImpressionRankingTest, FontsSpacesTitlesAndRows)
{
    // Indexed by rank. Ranks 3 to 5 share a size and so do ranks 6 and above; rank 9 lies past the
    // nine ranked places and still gets the smallest size.
    const int fonts[] = {13, 12, 11, 10, 10, 10, 8, 8, 8, 8};
    const int spaces[] = {8, 7, 6, 5, 5, 5, 4, 4, 4, 4};
    for (int rank = 0; rank < 10; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(TRVImpressionRanking::fontSize(rank), fonts[rank]);
        EXPECT_EQ(TRVImpressionRanking::verticalSpace(rank), spaces[rank]);
    }
    TRVImpressionItem item;
    item.title = QStringLiteral("准时");
    // Without a count the title stands alone; once there is one it follows as "x3".
    EXPECT_EQ(TRVImpressionRanking::title(item), QStringLiteral("准时"));
    item.refCount = 3;
    EXPECT_EQ(TRVImpressionRanking::title(item), QStringLiteral("准时x3"));

    // The row is centred with gaps of 5. The widths 60, 80 and 70 and two gaps make 220, which
    // leaves 100 of 320 and so a left edge of 50; then 50 + 60 + 5 = 115 and 115 + 80 + 5 = 200.
    EXPECT_EQ(TRVImpressionRanking::rowLefts({60, 80, 70}, 320), (QList<int>{50, 115, 200}));
    // Here the widths and gaps make 410, and centring would give -45. The left edge is held at 0,
    // and the row runs past the right side instead.
    EXPECT_EQ(TRVImpressionRanking::rowLefts({200, 100, 100}, 320), (QList<int>{0, 205, 310}))
        << "a row wider than the screen starts at 0";
    EXPECT_EQ(TRVImpressionRanking::baseY(0), 60);
    EXPECT_EQ(TRVImpressionRanking::baseY(2), 150);
    // Row 3 is outside the rows that have a height of their own and falls back to 0.
    EXPECT_EQ(TRVImpressionRanking::baseY(3), 0);
    EXPECT_EQ(TRVImpressionRanking::colour(7), QColor(152, 171, 118));
    // Colour numbers run from 0 to 8; 9 gives a fully transparent colour.
    EXPECT_EQ(TRVImpressionRanking::colour(9).alpha(), 0);
}

TEST(ImpressionRankingTest, ColoursAreShuffledAsAPermutation)
{
    int next = 0;
    const int draws[] = {5, 0, 3, 7, 1, 2, 0, 4};
    // The modulo keeps the index inside draws even if more than eight numbers were asked for, so a
    // wrong number of draws shows up in the check on next and not as a read past the array.
    const QList<int> shuffled = TRVImpressionRanking::shuffledColours([&] { return draws[next++ % 8]; });
    // Nine places need eight draws, as the last place has nothing left to swap with.
    EXPECT_EQ(next, 8);
    // Nine different values mean that no colour was lost or doubled by the swaps.
    EXPECT_EQ(QSet<int>(shuffled.begin(), shuffled.end()).size(), 9);
    EXPECT_EQ(shuffled[0], 5) << "the first draw swaps places 0 and 5";
    // A draw counts from the place being filled, so 0 swaps a place with itself and the order
    // stays. If it counted from the start of the list, the second draw would already move a
    // colour.
    const QList<int> unchanged = TRVImpressionRanking::shuffledColours([] { return 0; });
    EXPECT_EQ(unchanged, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace

namespace {

TEST(ShopSearchRulesTest, TheServerIsAskedOnlyWithACityAndAPosition)
{
    struct Case
    {
        // Plain C strings, so that a failing case can be streamed into the message as it stands;
        // they become QStrings only for the call.
        const char* city;
        const char* latitude;
        const char* longitude;
        bool asks;
    };
    const Case cases[] = {
        {"0755", "22.5431", "114.0579", true},
        {"", "22.5431", "114.0579", false},
        {"0755", "", "114.0579", false},
        {"0755", "22.5431", "", false},
        {"", "", "", false},
    };
    // One empty text among the three is enough to hold the question back. The cases blank each in
    // turn, so a check that was dropped for one of them would be noticed.
    for (const Case& c : cases)
        EXPECT_EQ(TRVShopSearchRules::canAsk(QString::fromUtf8(c.city), QString::fromUtf8(c.latitude),
                                             QString::fromUtf8(c.longitude)),
                  c.asks)
            << c.city << " " << c.latitude << " " << c.longitude;
}

TEST(ShopSearchRulesTest, AChosenRegionShowsItsCountyOrWhereThePolicySaysItsWholeName)
{
    // Hong Kong's places on a Hong Kong screen, in the characters it writes them in.
    TRVPersistentManager::getInstance().setM_countryCode(2);
    TRVRegionPersistentData county;
    county.setCountry_id(QStringLiteral("HK"));
    county.setProvince_name(QStringLiteral("香港"));
    county.setCity_name(QStringLiteral("九龍"));
    county.setCounty_name(QStringLiteral("旺角"));
    // A copy that differs in its county alone, so a changed label can come from nothing else.
    TRVRegionPersistentData noCounty = county;
    noCounty.setCounty_name(QString());

    EXPECT_EQ(TRVShopSearchRules::regionLabelText(county, false), QStringLiteral("旺角"));
    EXPECT_EQ(TRVShopSearchRules::regionLabelText(county, true), QStringLiteral("旺角"));
    EXPECT_EQ(TRVShopSearchRules::regionLabelText(noCounty, false), QString());
    // The flag matters only when the county is missing: without it the label is empty, with it the
    // label falls back to the full description. A region with a county reads the same either way.
    EXPECT_EQ(TRVShopSearchRules::regionLabelText(noCounty, true), noCounty.description());
    // Keeps the check above from passing on two empty texts.
    EXPECT_FALSE(noCounty.description().isEmpty());
}

// A place is named in the characters of the region's screens, whatever wrote
// it (the region database in the phone's language, the map service in the
// place's own script): standing on Hengqin a Macau screen names "香洲區", a
// mainland one standing in Mong Kok "油尖旺区". Only a place named whole, as
// the gazetteer writes it, changes; overseas every name stays as given. The
// whole gazetteer (read in a hundred milliseconds and more) decides only a
// name that the other script writes otherwise: a mainland screen's simplified
// names never ask it.
TEST(PlaceNameScriptTest, APlaceIsNamedInTheScreensCharacters)
{
    const struct
    {
        int region; // 0 the mainland, 1 Hong Kong, Macau and Taiwan, 2 overseas
        const char* name;
        // The places that contain this one, the widest first.
        QStringList above;
        const char* shown;
        // Whether the call is expected to consult the gazetteer, which is not the same as whether
        // the name changes: " 中山路88号" consults it and comes back untouched, with its space.
        bool gazetteerDecides;
    } cases[] = {
        {1, "香洲区", {"广东省", "珠海市"}, "香洲區", true},
        {1, "广东省", {}, "廣東省", true},
        {1, "台湾", {}, "台灣", true},
        {1, "南山区", {"广东省", "深圳市"}, "南山區", true},
        {1, "香洲區", {"广东省", "珠海市"}, "香洲區", false},
        {1, "深圳市", {"广东省"}, "深圳市", false},
        {0, "油尖旺區", {"香港", "九龍"}, "油尖旺区", true},
        {0, "廣東省", {}, "广东省", true},
        {0, "广东省", {}, "广东省", false},
        {0, "南山区", {"广东省", "深圳市"}, "南山区", false},
        {0, "台北市", {"台湾"}, "台北市", false},
        {0, " 廣東省 ", {}, "广东省", true},
        {0, " 广东省 ", {}, "广东省", true},
        {2, "香洲区", {"广东省", "珠海市"}, "香洲区", false},
        // A stem or a street is no place named whole.
        {1, "南京", {}, "南京", false},
        {1, "中山路88号", {}, "中山路88号", false},
        {1, " 中山路88号", {}, " 中山路88号", true},
        {1, "", {}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in region " + std::to_string(c.region));
        // The region type is held by a shared instance and decides the script, so it must be set
        // before the name is asked for.
        TRVPersistentManager::getInstance().setM_regionType(c.region);
        // The counter runs on across calls, so it is read just before the call and compared as a
        // difference of 0 or 1.
        const int decided = TRVPlaceNamesDecidedByGazetteer();
        EXPECT_EQ(TRVPlaceNameInRegionScript(QString::fromUtf8(c.name), c.above), QString::fromUtf8(c.shown));
        EXPECT_EQ(TRVPlaceNamesDecidedByGazetteer() - decided, c.gazetteerDecides ? 1 : 0);
    }
    TRVPersistentManager::getInstance().setM_regionType(1);
    // The names are one chain from province to district. 深圳市 is written alike in both scripts and
    // passes through unchanged between two names that do change.
    EXPECT_EQ(TRVPlaceNamesInRegionScript({QStringLiteral("广东省"), QStringLiteral("深圳市"), QStringLiteral("南山区")}),
              (QStringList{QStringLiteral("廣東省"), QStringLiteral("深圳市"), QStringLiteral("南山區")}));
    TRVRegionPersistentData taipei;
    taipei.setCountry_id(QStringLiteral("TW"));
    taipei.setProvince_name(QStringLiteral("台湾"));
    taipei.setCity_name(QStringLiteral("台北市"));
    // The names follow the gazetteer's own spelling, not a swap of single characters: 台 stays in
    // 台灣 but becomes 臺 in 臺北市. The space at the end is left by the empty county.
    EXPECT_EQ(TRVRegionDescriptionInRegionScript(taipei), QStringLiteral("台灣 臺北市 "));
    EXPECT_EQ(taipei.province_name(), QStringLiteral("台湾")) << "what is kept stays as it was found";
    // Puts the shared region type back to the mainland for whatever runs next in the same process.
    TRVPersistentManager::getInstance().setM_regionType(0);
}

} // namespace
