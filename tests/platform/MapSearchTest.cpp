/*
 * Checks the local map search at three levels: the plain functions that geocode, reverse geocode
 * and route, the loader that can refuse gazetteer data, and the service whose searches take
 * requests and answer a delegate. Expected places are shared constants, so the forward and reverse
 * tests are held to the same names and codes. The local service answers when the test clock
 * settles, so its tests ask first, settle and then read what the delegate collected. The fake
 * service at the end answers when told, without the clock.
 */
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakeMapSearchService.h"
#include "location/Gazetteer.h"
#include "location/GeoCoordinate.h"
#include "location/LocalMapSearch.h"
#include "location/LocalMapSearchService.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Collects answers by kind. Geocode and reverse geocode answers are kept with the request they
// came back with, so a test can tell which request was answered; for routes just the response is
// kept.
class Answers : public QObject, public MapSearchDelegate
{
public:
    void onGeocodeSearchDone(const GeocodeSearchRequest& request,
                             const GeocodeSearchResponse& response) override
    {
        geocodes.append({request, response});
    }
    void onReGeocodeSearchDone(const ReGeocodeSearchRequest& request,
                               const ReGeocodeSearchResponse& response) override
    {
        reGeocodes.append({request, response});
    }
    void onNavigationSearchDone(const NavigationSearchRequest&,
                                const NavigationSearchResponse& response) override
    {
        routes.append(response);
    }
    void searchRequestFailed(const Error& error) override { failures.append(error.description()); }

    QList<std::pair<GeocodeSearchRequest, GeocodeSearchResponse>> geocodes;
    QList<std::pair<ReGeocodeSearchRequest, ReGeocodeSearchResponse>> reGeocodes;
    QList<NavigationSearchResponse> routes;
    QStringList failures;
};

} // namespace

namespace {

// What a place is answered with: its names in the script of its place and the
// region database's codes (a mainland city by its area code, Hong Kong, Macau
// and Taiwan by "1" and their region's code, as the map service gives them).
struct ExpectedPlace
{
    // Texts are UTF-8 and compared exactly. An empty string means that the field must be empty,
    // not that it goes unchecked.
    const char* province;
    const char* city;
    const char* district;
    const char* citycode;
    const char* adcode;
};

// Takes the five strings one by one because the callers have them in two different types,
// AddressComponent and Geocode. All five are strings, so a swapped argument compiles and shows
// only as a failed check.
void expectPlace(const QString& province, const QString& city, const QString& district, const QString& citycode,
                 const QString& adcode, const ExpectedPlace& expected)
{
    EXPECT_EQ(province, QString::fromUtf8(expected.province));
    EXPECT_EQ(city, QString::fromUtf8(expected.city));
    EXPECT_EQ(district, QString::fromUtf8(expected.district));
    EXPECT_EQ(citycode, QString::fromUtf8(expected.citycode));
    EXPECT_EQ(adcode, QString::fromUtf8(expected.adcode));
}

const ExpectedPlace kNanjingGulou{"江苏省", "南京市", "鼓楼区", "025", "320106"};
const ExpectedPlace kChongqingYuzhong{"重庆市", "重庆市", "渝中区", "023", "500103"};
const ExpectedPlace kKunshan{"江苏省", "苏州市", "昆山市", "0512", "320583"}; // a county-level city
const ExpectedPlace kXiantao{"湖北省", "仙桃市", "", "0728", ""}; // a county-level city of its own
const ExpectedPlace kShenzhenNanshan{"广东省", "深圳市", "南山区", "0755", "440305"};
const ExpectedPlace kShanghaiPudong{"上海市", "上海市", "浦东新区", "021", "310115"};
// Outside the mainland the city code is 1 followed by the region's code, here 1 and 852, and the
// district code begins with that same 852.
const ExpectedPlace kShaTin{"香港", "新界", "沙田區", "1852", "8520307"};
const ExpectedPlace kMongKok{"香港", "九龍", "油尖旺區", "1852", "8520201"};
const ExpectedPlace kMacauStAnthony{"澳門", "澳門半島", "聖安多尼堂區", "1853", "8530105"};
const ExpectedPlace kTaipa{"澳門", "澳門外島", "嘉模堂區（氹仔）", "1853", "8530201"};
const ExpectedPlace kTaipeiXinyi{"台灣", "臺北市", "信義區", "1886", "8860107"};
const ExpectedPlace kKaohsiungLingya{"台灣", "高雄市", "苓雅區", "1886", "8860606"};
// With no district there is no district code either, so adcode is empty here while the city code
// stays.
const ExpectedPlace kKaohsiung{"台灣", "高雄市", "", "1886", ""};
const ExpectedPlace kXian{"陕西省", "西安市", "", "029", ""};

} // namespace

TEST(LocalMapSearch, ReverseGeocodesAPointToItsDistrictWithTheRegionDatabasesCodes)
{
    const struct
    {
        SearchPoint point;
        ExpectedPlace place;
        // The names joined without separators, the province dropped when it equals the city: 重庆市,
        // 重庆市 and 渝中区 give 重庆市渝中区. 澳門 and 澳門半島 differ, so both stay.
        const char* formatted;
    } cases[] = {
        {{32.0590f, 118.7700f}, kNanjingGulou, "江苏省南京市鼓楼区"},
        {{29.5570f, 106.5770f}, kChongqingYuzhong, "重庆市渝中区"}, // a municipality is not named twice
        {{31.3850f, 120.9800f}, kKunshan, "江苏省苏州市昆山市"},
        {{30.3620f, 113.4540f}, kXiantao, "湖北省仙桃市"},
        {{22.5400f, 113.9400f}, kShenzhenNanshan, "广东省深圳市南山区"},
        {{31.2215f, 121.5447f}, kShanghaiPudong, "上海市浦东新区"},
        {{22.3817f, 114.1881f}, kShaTin, "香港新界沙田區"},
        {{22.3193f, 114.1694f}, kMongKok, "香港九龍油尖旺區"},
        {{22.1987f, 113.5439f}, kMacauStAnthony, "澳門澳門半島聖安多尼堂區"}, // by the Ruins of St Paul's
        {{22.1553f, 113.5567f}, kTaipa, "澳門澳門外島嘉模堂區（氹仔）"},
        {{25.0330f, 121.5654f}, kTaipeiXinyi, "台灣臺北市信義區"},
        {{22.6200f, 120.3100f}, kKaohsiungLingya, "台灣高雄市苓雅區"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formatted << " " << c.point.latitude << "," << c.point.longitude);
        const ReGeocodeSearchResponse response = LocalMapSearch::reGeocode({6, c.point});
        ASSERT_TRUE(response.regeocode.has_value());
        ASSERT_TRUE(response.regeocode->addressComponent.has_value());
        const AddressComponent& a = *response.regeocode->addressComponent;
        expectPlace(a.province, a.city, a.district, a.citycode, a.adcode, c.place);
        EXPECT_EQ(response.regeocode->formattedAddress, QString::fromUtf8(c.formatted));
    }
}

TEST(LocalMapSearch, ReverseGeocodesAPointAbroadToItsCountryAndOneAtSeaToNothing)
{
    const struct
    {
        SearchPoint point;
        const char* countryCode; // "": no address at all
        const char* country;
    } cases[] = {
        {{35.6812f, 139.7671f}, "JP", "日本"},       // Tokyo: a country of the region choice
        {{40.7128f, -74.0060f}, "US", "美国"},       // New York
        {{48.8566f, 2.3522f}, "FR", "法国"},         // Paris, named by iso-codes
        {{22.3193f, 114.1694f}, "HK", "香港"},       // Hong Kong is its own region
        {{31.2304f, 121.4737f}, "CN", "中国"},
        {{30.0000f, -40.0000f}, "", ""},             // the Atlantic
        {{0.0f, 0.0f}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.latitude << "," << c.point.longitude);
        const ReGeocodeSearchResponse response = LocalMapSearch::reGeocode({6, c.point});
        // The component is there even when nothing is found; at sea the fields checked below are
        // just empty.
        ASSERT_TRUE(response.regeocode && response.regeocode->addressComponent);
        const AddressComponent& a = *response.regeocode->addressComponent;
        EXPECT_EQ(a.countryCode, QString::fromUtf8(c.countryCode));
        EXPECT_EQ(a.country, QString::fromUtf8(c.country));
        // Abroad only the country is known, so the formatted address is the country's name alone;
        // at sea that name is empty and so is the address. The mainland and Hong Kong points carry
        // more detail and are skipped.
        if (QByteArray(c.countryCode) != "CN" && QByteArray(c.countryCode) != "HK") {
            EXPECT_TRUE(a.province.isEmpty() && a.city.isEmpty() && a.citycode.isEmpty());
            EXPECT_EQ(response.regeocode->formattedAddress, QString::fromUtf8(c.country));
        }
    }
}

TEST(LocalMapSearch, GeocodesTheMostParticularPlaceAnAddressNamesToItsCentre)
{
    const struct
    {
        const char* address;
        ExpectedPlace place;
        SearchPoint inside; // a point of the place found, or of its city
    } cases[] = {
        // Gulou is a district of Nanjing, Xuzhou, Fuzhou and Kaifeng: the city named decides.
        {"南京市鼓楼区中山路1号", kNanjingGulou, {32.0590f, 118.7700f}},
        {"江苏省南京市 鼓楼区", kNanjingGulou, {32.0590f, 118.7700f}},
        {"重庆渝中区解放碑", kChongqingYuzhong, {29.5570f, 106.5770f}},
        {"昆山市", kKunshan, {31.3850f, 120.9800f}},
        {"广东省 深圳市 南山区科技园", kShenzhenNanshan, {22.5400f, 113.9400f}},
        {"上海市浦东新区世纪大道100号", kShanghaiPudong, {31.2215f, 121.5447f}},
        {"沙田區", kShaTin, {22.3817f, 114.1881f}},
        {"香港沙田区", kShaTin, {22.3817f, 114.1881f}}, // simplified characters find it too
        {"澳門 氹仔", kTaipa, {22.1553f, 113.5567f}},    // the parish by its other name
        {"台北市信义区松仁路", kTaipeiXinyi, {25.0330f, 121.5654f}},
        {"高雄市", kKaohsiung, {22.6200f, 120.3600f}},  // a city alone: its core
        // In English, as a phone reading English offers it and the map service finds it.
        {"Xi'an Bell Tower", kXian, {34.2610f, 108.9420f}},
        {"Macau Macau Peninsula Santo António", kMacauStAnthony, {22.1987f, 113.5439f}},
        {"Hong Kong New Territories Sha Tin", kShaTin, {22.3817f, 114.1881f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const GeocodeSearchResponse response = LocalMapSearch::geocode({5, QString::fromUtf8(c.address)});
        ASSERT_EQ(response.geocodes.size(), 1);
        const Geocode& g = response.geocodes[0];
        expectPlace(g.province, g.city, g.district, g.citycode, g.adcode, c.place);
        // The centre lies in the place found: reverse geocoding it gives the place again.
        const ReGeocodeSearchResponse back = LocalMapSearch::reGeocode({6, g.location});
        ASSERT_TRUE(back.regeocode && back.regeocode->addressComponent);
        EXPECT_EQ(back.regeocode->addressComponent->city, g.city);
        // A city found by itself has no district, yet its centre may well lie in one, so districts
        // are compared only when the address named one.
        if (!g.district.isEmpty()) {
            EXPECT_EQ(back.regeocode->addressComponent->district, g.district);
        }
        // A district's centre must be within 10 km of the known point, a whole city's within 30
        // km, since a city spreads wider.
        EXPECT_LT(distanceInMeters({g.location.latitude, g.location.longitude},
                                   {c.inside.latitude, c.inside.longitude}),
                  g.district.isEmpty() ? 30000 : 10000);
    }
    // Words that name no place yield an empty list, not a guess. Bell Tower fails alone although
    // Xi'an Bell Tower is found above: the city's name is what matches there, and the rest adds
    // nothing.
    for (const char* nothing : {"Bell Tower", "市区", "人民路100号"}) {
        SCOPED_TRACE(nothing);
        EXPECT_TRUE(LocalMapSearch::geocode({5, QString::fromUtf8(nothing)}).geocodes.isEmpty());
    }
}

TEST(Gazetteer, RefusesDataThatIsNoGazetteerOrIsCutShort)
{
    QFile file(QStringLiteral(":/gazetteer/gazetteer.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The whole data must load first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(Gazetteer::fromData(data).has_value());
    EXPECT_FALSE(Gazetteer::fromData(QByteArray()).has_value());
    EXPECT_FALSE(Gazetteer::fromData(QByteArray("TRVGAZ03\xff\xff\xff\x7f", 12)).has_value());
    // Cuts near the start, part of the way in and just before the end; the last loses only a
    // thousandth of the data and must still be noticed.
    for (const double part : {0.01, 0.3, 0.999}) {
        SCOPED_TRACE(part);
        EXPECT_FALSE(Gazetteer::fromData(data.left(static_cast<qsizetype>(data.size() * part))).has_value());
    }
}

TEST(LocalMapSearch, RoutesAlongTheTwoSidesOfARightAngle)
{
    const SearchPoint from{31.2304f, 121.4737f};
    const SearchPoint to{31.2404f, 121.4637f}; // north-west
    // The walk goes west along the latitude of the start and then north, so the corner lies at the
    // start's latitude and the target's longitude.
    const NavigationSearchResponse walk = LocalMapSearch::route({NavigationSearchRequest::Walking, from, to});
    ASSERT_TRUE(walk.route.has_value());
    ASSERT_EQ(walk.route->paths.size(), 1);
    const RoutePath& path = walk.route->paths[0];
    ASSERT_EQ(path.steps.size(), 2);
    EXPECT_EQ(path.steps[0].polyline.first(), from);
    EXPECT_EQ(path.steps[0].polyline.last(), path.steps[1].polyline.first()); // the steps meet
    EXPECT_EQ(path.steps[1].polyline.last(), to);
    EXPECT_TRUE(path.steps[0].instruction.startsWith(QStringLiteral("向西步行")));
    EXPECT_TRUE(path.steps[1].instruction.startsWith(QStringLiteral("向北步行")));
    EXPECT_EQ(path.distance, path.steps[0].distance + path.steps[1].distance);
    // 0.01 × 111195 m = 1112 m; the westward leg is shorter because degrees of longitude narrow
    // away from the equator.
    EXPECT_NEAR(path.steps[1].distance, 1112, 1); // 0.01° of latitude
    EXPECT_NEAR(path.duration, path.distance / LocalMapSearch::WalkingSpeed, 2);

    const NavigationSearchResponse drive =
        LocalMapSearch::route({NavigationSearchRequest::Driving, from, to});
    // Driving covers the same distance as walking; what differs is the time taken.
    EXPECT_EQ(drive.route->paths[0].distance, path.distance);
    EXPECT_LT(drive.route->paths[0].duration, path.duration);

    const NavigationSearchResponse stay =
        LocalMapSearch::route({NavigationSearchRequest::Walking, from, from});
    // Start and target coincide: there is still a route with a path, but without steps, so callers
    // must not take a first step for granted.
    EXPECT_TRUE(stay.route->paths[0].steps.isEmpty());
    EXPECT_EQ(stay.route->paths[0].distance, 0);
}

TEST(LocalMapSearch, AnswersAtTheNextTurnWithTheRequestAndFailsBadRequests)
{
    LocalMapSearchService service;
    service.setApiKey(QStringLiteral("8bb6ae41c296d15beb4f50dbce1028cf"));
    EXPECT_EQ(service.apiKey(), QStringLiteral("8bb6ae41c296d15beb4f50dbce1028cf"));
    std::unique_ptr<MapSearch> search = service.createSearch();
    Answers answers;
    search->setDelegate(&answers);

    search->geocodeSearch({5, QStringLiteral("深圳市南山区")});
    search->reGeocodeSearch({6, {22.54f, 113.94f}});
    search->navigationSearch({17, {22.54f, 113.94f}, {22.55f, 113.95f}});
    // Three bad requests follow: a blank address, a latitude of 95 beyond the limit of 90, and a
    // target longitude of 200 beyond 180. Each is reported as a failure, which makes the 3 counted
    // below, and none reaches the answer lists.
    search->geocodeSearch({5, QStringLiteral("  ")});
    search->reGeocodeSearch({6, {95.0f, 0.0f}});
    search->navigationSearch({17, {22.54f, 113.94f}, {22.55f, 200.0f}});
    EXPECT_TRUE(answers.geocodes.isEmpty()); // never inside the call
    testing_support::clock().settle();

    ASSERT_EQ(answers.geocodes.size(), 1);
    EXPECT_EQ(answers.geocodes[0].first.address, QStringLiteral("深圳市南山区"));
    ASSERT_EQ(answers.reGeocodes.size(), 1);
    EXPECT_EQ(answers.reGeocodes[0].first.location, (SearchPoint{22.54f, 113.94f}));
    EXPECT_EQ(answers.reGeocodes[0].second.regeocode->addressComponent->citycode, QStringLiteral("0755"));
    EXPECT_EQ(answers.routes.size(), 1);
    EXPECT_EQ(answers.failures.size(), 3);
}

TEST(LocalMapSearch, AnswersNobodyOnceTheDelegateOrTheSearchIsGone)
{
    LocalMapSearchService service;
    auto answers = std::make_unique<Answers>();
    std::unique_ptr<MapSearch> search = service.createSearch();
    search->setDelegate(answers.get());
    search->geocodeSearch({5, QStringLiteral("深圳")});
    // The search still has this delegate set and a request under way. There is nothing left to
    // inspect, so the test is that settling makes no call into the destroyed object.
    answers.reset(); // a screen gone without clearing itself
    testing_support::clock().settle();

    Answers survivor;
    search->setDelegate(&survivor);
    search->geocodeSearch({5, QStringLiteral("深圳")});
    // The other way round: the delegate lives on, but the search goes before its answer is due,
    // and the answer has to go with it.
    search.reset();
    testing_support::clock().settle();
    EXPECT_TRUE(survivor.geocodes.isEmpty());
}

TEST(FakeMapSearch, AnswersTheLatestRequestOfEachKindWhenTheTestSays)
{
    fakes::FakeMapSearchService service;
    std::unique_ptr<MapSearch> search = service.createSearch();
    Answers answers;
    search->setDelegate(&answers);
    fakes::FakeMapSearch* fake = service.lastSearch();
    ASSERT_EQ(fake, search.get());

    // Returns false when no request of that kind has been made, so a test notices that it answered
    // nothing.
    EXPECT_FALSE(fake->answerGeocode({}));
    search->geocodeSearch({5, QStringLiteral("first")});
    search->geocodeSearch({5, QStringLiteral("second")});
    search->reGeocodeSearch({6, {22.54f, 113.94f}});
    // Answers the second request; the first gets no answer in this test, but both stay in the list
    // of requests checked below.
    EXPECT_TRUE(fake->answerGeocode({}));
    ReGeocodeSearchResponse withCity;
    withCity.regeocode = ReGeocode{QString(), AddressComponent{}};
    withCity.regeocode->addressComponent->citycode = QStringLiteral("0755");
    EXPECT_TRUE(fake->answerReGeocode(withCity));
    EXPECT_FALSE(fake->answerNavigation({}));
    fake->fail(Error(QStringLiteral("MapSearch"), 1, QStringLiteral("down")));

    ASSERT_EQ(answers.geocodes.size(), 1);
    EXPECT_EQ(answers.geocodes[0].first.address, QStringLiteral("second"));
    EXPECT_EQ(answers.reGeocodes[0].second.regeocode->addressComponent->citycode, QStringLiteral("0755"));
    EXPECT_EQ(answers.failures, QStringList{QStringLiteral("down")});
    EXPECT_EQ(fake->geocodeRequests().size(), 2);

    search.reset();
    // A destroyed search is forgotten by the service, while the local pointer fake now dangles and
    // must not be used.
    EXPECT_EQ(service.lastSearch(), nullptr);
}
