// The stand-in server's tools: freight prices by route and weight, delivery
// ranges as HTML, exchange rates by date, the tool lists and the pages they
// point at.
#include "ServerTestSupport.h"
#include "RawHttp.h"

#include "location/Gazetteer.h"
#include "location/GeoCoordinate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <optional>

namespace {

// Sends tool calls with the fixture's default device headers and reads single texts out of the
// reply.
class ToolHandlersTest : public ServerTest
{
protected:
    QJsonObject ask(const QString& method, const QVariantMap& params)
    {
        const QJsonObject body{{QStringLiteral("method"), method},
                               {QStringLiteral("requstParams"), QJsonObject::fromVariantMap(params)}};
        return envelopeOf(call(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))));
    }
    // A missing result or key gives an empty string, so a refused call reads like an empty field.
    // Callers that must tell them apart look at "status" first.
    QString resultText(const QJsonObject& envelope, const char* key) const
    {
        return envelope.value(QStringLiteral("result")).toObject().value(QLatin1String(key)).toString();
    }
};

// One end of a route, as the price call takes it. The district is left empty, so prices are asked
// for by country, province and city.
QVariantMap end(const char* country, const char* province, const char* city)
{
    return {{QStringLiteral("countryCode"), QString::fromLatin1(country)},
            {QStringLiteral("provinceCode"), QString::fromLatin1(province)},
            {QStringLiteral("cityCode"), QString::fromLatin1(city)},
            {QStringLiteral("districtCode"), QString()}};
}

TEST_F(ToolHandlersTest, FreightIsPricedByRouteAndWeight)
{
    struct Case
    {
        const char* name;
        QVariantMap from;
        QVariantMap to;
        const char* weight;
        const char* unit;
        const char* expected; // the price line, or the refusal's message
    };
    // A started kilogram after the first is charged in full: 1.5 kg to Hong Kong costs 30 for the
    // first and 10 for the half, 40 together. The rows across provinces fit this too: 10 lb is
    // about 4.54 kg, so four further kilograms against two for 2.5 kg, and the price rises from 16
    // to 20. Some rows give just the part of the text that matters to them.
    const Case cases[] = {
        {"same city, first kilogram", end("CN", "440000", "440300"), end("CN", "440000", "440300"), "1", "0", "同城快递<br>首重：8元<br>续重：1元/公斤<br>预计运费：8元"},
        {"same province, 2.5 kg", end("CN", "440000", "440300"), end("CN", "440000", "440100"), "2.5", "0", "预计运费：12元"},
        {"across provinces, 2.5 kg", end("CN", "440000", "440300"), end("CN", "310000", "310100"), "2.5", "0", "预计运费：16元"},
        {"across provinces, 10 lb", end("CN", "440000", "440300"), end("CN", "310000", "310100"), "10", "1", "预计运费：20元"},
        {"to Hong Kong", end("CN", "440000", "440300"), end("HK", "810000", "810100"), "1.5", "0", "港澳台快递<br>首重：30元<br>续重：10元/公斤<br>预计运费：40元"},
        {"abroad", end("CN", "440000", "440300"), end("US", "US-CA", "US-CA-LA"), "1", "0", "国际快递<br>首重：80元"},
        {"no weight", end("CN", "440000", "440300"), end("CN", "310000", "310100"), "", "1", "请填写寄件地、收件地和重量"},
        {"no destination city", end("CN", "440000", "440300"), end("CN", "310000", ""), "1", "0", "请填写寄件地、收件地和重量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject answer = ask(QStringLiteral("findProdPrice"),
                                       {{QStringLiteral("sendRegion"), c.from},
                                        {QStringLiteral("destRegion"), c.to},
                                        {QStringLiteral("weight"), QString::fromLatin1(c.weight)},
                                        {QStringLiteral("unit"), QString::fromLatin1(c.unit)},
                                        {QStringLiteral("goodsType"), QStringLiteral("1")}});
        // A priced route answers in "title" and a refusal in "message"; picking by status lets one
        // column hold either text.
        const QString shown = answer.value(QStringLiteral("status")).toString() == QLatin1String("1")
                                  ? resultText(answer, "title")
                                  : answer.value(QStringLiteral("message")).toString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.expected))) << shown.toStdString();
    }
}

TEST_F(ToolHandlersTest, RangesAreHtmlAndAbroadNeedAPostalCode)
{
    struct Case
    {
        const char* country;
        const char* province;
        const char* city;
        const char* postalCode;
        const char* served;    // empty: refused with the message in `notServed`
        const char* notServed;
    };
    // A province and city of the same name are written once, as for 上海市. An empty city is
    // accepted, an empty province is not, and a place abroad needs its postal code. The last row
    // shows that names are escaped before they enter the HTML.
    const Case cases[] = {
        {"CN", "上海市", "上海市", "", "<b>上海市</b>：<font color=\"#eb1d21\">全境派送</font>", ""},
        {"CN", "广东省", "深圳市", "", "<b>广东省 深圳市</b>：市区及各区县城区", "<b>广东省 深圳市</b>：部分偏远乡镇、山区"},
        {"US", "加利福尼亚州", "洛杉矶", "90001", "<b>加利福尼亚州 洛杉矶</b> 邮编 <b>90001</b>：<font color=\"#eb1d21\">可派送</font>，5-7个工作日", ""},
        {"US", "加利福尼亚州", "洛杉矶", "", "", "请输入邮政编码"},
        {"CN", "", "深圳市", "", "", "参数错误"},
        {"CN", "<script>", "", "", "<b>&lt;script&gt;</b>：市区及各区县城区", "<b>&lt;script&gt;</b>：部分偏远乡镇、山区"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.province);
        const QJsonObject answer = ask(QStringLiteral("deliveryService"),
                                       {{QStringLiteral("countryCode"), QString::fromUtf8(c.country)},
                                        {QStringLiteral("provinceName"), QString::fromUtf8(c.province)},
                                        {QStringLiteral("cityName"), QString::fromUtf8(c.city)},
                                        {QStringLiteral("postalCode"), QString::fromUtf8(c.postalCode)}});
        // An empty `served` marks a refusal. There is no range to compare then, so only the
        // message is checked.
        if (*c.served == '\0') {
            EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QString::fromUtf8(c.notServed));
            continue;
        }
        EXPECT_EQ(resultText(answer, "serviceArea"), QString::fromUtf8(c.served));
        EXPECT_EQ(resultText(answer, "noServiceArea"), QString::fromUtf8(c.notServed));
    }
}

TEST_F(ToolHandlersTest, RatesConvertEveryCurrencyAndMoveWithTheDate)
{
    // Returns the total as the server words it. A refusal gets a prefix, so that its message
    // cannot pass for a total in the comparisons below.
    const auto total = [this](const char* from, const char* to, const char* money, const char* date) {
        const QJsonObject answer = ask(QStringLiteral("exchangeRate"),
                                       {{QStringLiteral("sourceCurrency"), QString::fromLatin1(from)},
                                        {QStringLiteral("destCurrency"), QString::fromLatin1(to)},
                                        {QStringLiteral("money"), QString::fromLatin1(money)},
                                        {QStringLiteral("date"), QString::fromLatin1(date)}});
        return answer.value(QStringLiteral("status")).toString() == QLatin1String("1")
                   ? resultText(answer, "total")
                   : QStringLiteral("refused: ") + answer.value(QStringLiteral("message")).toString();
    };
    EXPECT_EQ(total("CNY", "CNY", "100", "2026-12-12"), QStringLiteral("100.00CNY= 100.00"));
    // Ten dollars giving 71.00 fixes the rate of this day at 7.1.
    EXPECT_EQ(total("USD", "CNY", "10", "2026-12-12"), QStringLiteral("10.00USD= 71.00"));
    const QStringList days{"2026-12-10", "2026-12-11", "2026-12-12"};
    QStringList totals;
    // The amount is large enough for small changes to survive two decimals: at 7.1 it comes to
    // about 100.00 dollars, at 7.11 to about 99.86. One yuan would give 0.14 both times.
    for (const QString& day : days)
        totals << total("CNY", "USD", "710", day.toLatin1().constData());
    // The total's text carries no date, so texts that differ must come from different rates. Three
    // remain when no two days agree.
    totals.removeDuplicates();
    EXPECT_EQ(totals.size(), 3) << "each day its own rate";
    // Each of these currencies needs a rate from CNY; the value itself is left open.
    for (const char* code : {"HKD", "USD", "NTD", "EUR", "MOP", "SGD", "JPY", "KRW", "MYR", "THB"})
        EXPECT_FALSE(total("CNY", code, "1", "2026-12-12").startsWith(QStringLiteral("refused"))) << code;
    // An unknown currency and a negative amount share one message, while a date not written as
    // year-month-day has its own.
    EXPECT_EQ(total("CNY", "GBP", "1", "2026-12-12"), QStringLiteral("refused: 不支持的币种或金额"));
    EXPECT_EQ(total("CNY", "USD", "-1", "2026-12-12"), QStringLiteral("refused: 不支持的币种或金额"));
    EXPECT_EQ(total("CNY", "USD", "1", "12/12/2026"), QStringLiteral("refused: 兑换时间有误"));
}

TEST_F(ToolHandlersTest, ToolListsPointAtPagesTheServerServes)
{
    struct Case
    {
        const char* type;
        QStringList titles;
    };
    // Titles are compared with their order, so rearranging a list on the server fails here as
    // well.
    const Case cases[] = {
        {"0", {"次日达", "隔日达", "代收货款"}},
        {"4", {"航空件", "陆运件", "进出口件"}},
        {"8", {"包装服务"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const QJsonArray results = ask(QStringLiteral("qubix.toolServerList"), {{QStringLiteral("type"), QString::fromLatin1(c.type)}})
                                       .value(QStringLiteral("result")).toObject().value(QStringLiteral("results")).toArray();
        QStringList titles;
        for (const QJsonValue& link : results) {
            titles << link.toObject().value(QStringLiteral("itemName")).toString();
            const QString url = link.toObject().value(QStringLiteral("url")).toString();
            // A path is relative to the endpoint "/appTrv".
            const QString path = url.startsWith(QLatin1String("http://")) ? QUrl(url).path() : QStringLiteral("/appTrv") + url;
            // The page is fetched from this test's own server, whatever host an absolute link
            // names; QUrl::path() also drops the link's query.
            const rawhttp::Reply page = rawhttp::exchange(port(), rawhttp::request("GET", path.toLatin1()));
            EXPECT_EQ(page.status, 200) << url.toStdString();
            EXPECT_TRUE(page.header("Content-Type").startsWith("text/html"));
            EXPECT_TRUE(page.body.contains("<script>")) << "a page with a script";
            EXPECT_TRUE(page.body.contains("<style>"));
        }
        EXPECT_EQ(titles, c.titles);
    }
    // A type without a list is refused with status "0" and not answered with an empty list.
    EXPECT_EQ(ask(QStringLiteral("qubix.toolServerList"), {{QStringLiteral("type"), QStringLiteral("7")}})
                  .value(QStringLiteral("status")).toString(), QStringLiteral("0"));
    // Pages the tool lists above are not asked about must be served too, with or without a query
    // in the address.
    for (const char* path : {"/mobile/cn/sc/dynamic_functions/time/time.html?mediaSource=appIphone", "/share/?memNo=100000001",
                             "/pages/cn/promo-1.html"})
        EXPECT_EQ(rawhttp::exchange(port(), rawhttp::request("GET", path)).status, 200) << path;
    // An unknown page, a promotion without a number and a path that climbs out of "/pages" get the
    // same 404.
    for (const char* path : {"/pages/none.html", "/pages/cn/promo-x.html", "/pages/../etc/passwd"})
        EXPECT_EQ(rawhttp::exchange(port(), rawhttp::request("GET", path)).status, 404) << path;
}

} // namespace

namespace {

// Asks the server's geocoding address over plain HTTP GET, without the coded envelope of the other
// calls.
class GeocodingTest : public ServerTest
{
protected:
    // The position the service answers for `address`, none for "ZERO_RESULTS".
    std::optional<platform::GeoCoordinate> geocode(const QString& address)
    {
        // "+" is kept out of the percent-encoding because it separates the words of a query;
        // encoded as %2B it would be part of the text. Chinese characters are sent as their
        // encoded UTF-8 bytes.
        const QByteArray path =
            "/maps/api/geocode/json?address=" + QUrl::toPercentEncoding(address, "+") + "&sensor=true";
        const rawhttp::Reply reply = rawhttp::exchange(port(), rawhttp::request("GET", path));
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.header("Content-Type").startsWith("application/json"));
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        const QJsonArray results = answer.value("results").toArray();
        // A text that names nothing is still an HTTP 200. The status inside the JSON tells the
        // difference, and it must come with an empty list.
        if (answer.value("status").toString() != QLatin1String("OK")) {
            EXPECT_EQ(answer.value("status").toString(), QStringLiteral("ZERO_RESULTS"));
            EXPECT_TRUE(results.isEmpty());
            return std::nullopt;
        }
        EXPECT_EQ(results.size(), 1);
        const QJsonObject location = results[0].toObject().value("geometry").toObject().value("location").toObject();
        // Missing fields read as 0, which puts the position far from the places expected below, so
        // a malformed answer fails the distance check.
        return platform::GeoCoordinate{location.value("lat").toDouble(), location.value("lng").toDouble()};
    }
};

// The geocoding service the Hong Kong, Macau and Taiwan search asks: a point's
// name in the text gives the point's position, else the place it names, as the
// application's own gazetteer places it, in either script; anything else nothing.
TEST_F(GeocodingTest, ANamedPointOrPlaceGivesItsPosition)
{
    struct Case
    {
        const char* query; // as the web geocoder sends it, "+" between words
        double lat;        // 0: nothing found
        double lng;
        double withinMetres; // of where the place truly lies
    };
    // A sample point must be met within 1 metre. For districts and cities the row holds a rough
    // position, and the allowance of 3 to 15 kilometres takes up the distance to the centre the
    // gazetteer has.
    const Case cases[] = {
        {"香港+九龍+油尖旺區+太子+", 22.3247, 114.1681, 1},   // the point "太子寄件站"
        {"澳門+澳門半島+新馬路+", 22.1935, 113.5410, 1},      // "新馬路服務點"
        {"香港+新界+沙田區+", 22.38, 114.20, 5000},          // Sha Tin, not the city's first district
        {"香港+新界+沙田区+", 22.38, 114.20, 5000},          // in simplified characters too
        {"香港+離島區+", 22.26, 113.95, 12000},              // Lantau and the islands
        {"臺北市+信義區+", 25.033, 121.567, 3000},
        {"台湾+高雄市+鼓山區+", 22.65, 120.27, 4000},
        {"江苏省+南京市+玄武区+", 32.05, 118.80, 5000},      // a mainland district
        // Read as the application's map search reads them, with no region before them: a Kowloon
        // street named after Beijing is in Kowloon (at the point "尖沙咀服務點"), a syllable of a Hong
        // Kong name is no mainland county, and places go by the names the world knows them by.
        {"尖沙咀北京道1號", 22.2988, 114.1747, 1},
        {"Tsing+Yi", 22.35, 114.11, 6000},                 // Kwai Tsing, not Hebei's 易县
        {"Kwai+Chung", 22.35, 114.11, 6000},
        {"Lantau+Island", 22.26, 113.95, 12000},
        {"Kao-hsiung", 22.63, 120.30, 8000},
        {"Horgos", 44.21, 80.41, 15000},
        {"Erenhot", 43.65, 111.98, 10000},
        {"Atlantis+", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::optional<platform::GeoCoordinate> at = geocode(QString::fromUtf8(c.query));
        // The exact comparison with 0 works because the value is a literal from the table and not
        // the result of a calculation.
        if (c.lat == 0) {
            EXPECT_FALSE(at.has_value());
            continue;
        }
        // Stops the test, as the next line reads the position and there would be none.
        ASSERT_TRUE(at.has_value());
        EXPECT_LE(platform::distanceInMeters(*at, {c.lat, c.lng}), c.withinMetres)
            << at->latitude << "," << at->longitude;
    }
}

// Every district of Hong Kong, Macau and Taiwan, named with its city as a
// search there names it, in its own script and in the other, is answered where
// the application's own map search places what the text names: at that
// place's centre, or at a sample point of its city whose name the text holds
// (Keelung's 信義區 is not Taipei's point "信義服務點").
TEST_F(GeocodingTest, EveryRegionalDistrictIsAnsweredWhereTheApplicationPlacesIt)
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    int districts = 0;
    // The index is needed beside the place itself, because chainOf() finds the city and province
    // by it.
    for (qsizetype i = 0; i < gazetteer.places().size(); ++i) {
        const platform::GazetteerPlace& place = gazetteer.places().at(i);
        // Leaves out districts without a name in traditional script or without an outline. The
        // outline matters because placeAt() is used below to tell which city a position lies in.
        if (place.level != platform::GazetteerPlace::District || !place.namedInTraditional || !place.outlined)
            continue;
        const platform::GazetteerChain chain = gazetteer.chainOf(int(i));
        ASSERT_NE(chain.city, nullptr) << place.traditional.toStdString();
        ++districts;
        for (const bool traditional : {true, false}) {
            // City and district are written in the same script, with a space between them, so each
            // district is asked for twice.
            const QString address = (traditional ? chain.city->traditional : chain.city->simplified) + u' ' +
                                    (traditional ? place.traditional : place.simplified);
            SCOPED_TRACE(address.toStdString());
            // The expectation is what the gazetteer reads out of the text, not `place` itself: the
            // two can differ when a name fits more than one place.
            const platform::GazetteerPlace* named = gazetteer.placeNamedIn(address).deepest();
            ASSERT_NE(named, nullptr);
            const std::optional<platform::GeoCoordinate> at = geocode(address);
            ASSERT_TRUE(at.has_value());
            // The usual answer is exactly the centre of the named place. Anything else must be a
            // sample point and goes on to the check of its city.
            if (*at == platform::GeoCoordinate{named->latitude, named->longitude})
                continue;
            const platform::GazetteerChain answered = gazetteer.placeAt(at->latitude, at->longitude);
            const platform::GazetteerPlace* city = gazetteer.placeNamedIn(address).city;
            // Places are compared by address, which works because both chains come from the one
            // bundled gazetteer. When the text names no city, the place it names has to be the
            // city itself.
            EXPECT_TRUE(answered.city == (city ? city : named)) << "a point outside " << named->traditional.toStdString();
        }
    }
    // Guards the loop above, which would pass without checking anything if the filter let no
    // district through. The sum is 325: 18 for Hong Kong, 7 for Macau and at least 300 for Taiwan.
    EXPECT_GE(districts, 18 + 7 + 300) << "Hong Kong's, Macau's and Taiwan's districts";
}
} // namespace
