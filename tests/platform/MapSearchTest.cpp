#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakeMapSearchService.h"
#include "location/GeoCoordinate.h"
#include "location/LocalMapSearch.h"
#include "location/LocalMapSearchService.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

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

TEST(LocalMapSearch, GeocodesTheMostPreciseKnownPlaceAnAddressNames)
{
    const struct
    {
        const char* address;
        const char* district; // nullptr: nothing found
        const char* citycode;
    } cases[] = {
        {"广东省 深圳市 南山区科技园", "南山区", "0755"},
        {"上海市浦东新区世纪大道100号", "浦东新区", "021"},
        {"深圳市", "福田区", "0755"},       // a city alone: its centre
        {"深圳宝安机场", "福田区", "0755"}, // "深圳" for "深圳市"
        {"北京朝阳门外", "朝阳区", "010"},
        {"广东", "越秀区", "020"}, // a province alone: its first city
        {"西安市钟楼", "莲湖区", "029"},
        // Hong Kong's district in its own traditional form, whichever form the address is in.
        {"香港特别行政区油尖旺区弥敦道", "油尖旺區", "1852"},
        {"香港特別行政區油尖旺區彌敦道", "油尖旺區", "1852"},
        {"Xi'an Bell Tower", nullptr, nullptr},
        {"市区", nullptr, nullptr}, // a bare suffix names nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const GeocodeSearchResponse response = LocalMapSearch::geocode({5, QString::fromUtf8(c.address)});
        if (!c.district) {
            EXPECT_TRUE(response.geocodes.isEmpty());
            continue;
        }
        ASSERT_EQ(response.geocodes.size(), 1);
        EXPECT_EQ(response.geocodes[0].district, QString::fromUtf8(c.district));
        EXPECT_EQ(response.geocodes[0].citycode, QString::fromUtf8(c.citycode));
    }
}

TEST(LocalMapSearch, ReverseGeocodesToTheNearestPlaceWithin30Km)
{
    const struct
    {
        SearchPoint point;
        const char* district; // nullptr: an address without parts
        const char* formatted;
    } cases[] = {
        {{22.5400f, 113.9400f}, "南山区", "广东省深圳市南山区"},
        {{22.5431f, 114.0579f}, "福田区", "广东省深圳市福田区"},
        {{31.2304f, 121.4737f}, "黄浦区", "上海市黄浦区"}, // a municipality is not named twice
        {{31.2215f, 121.5447f}, "浦东新区", "上海市浦东新区"},
        {{31.2215f, 121.9000f}, nullptr, ""}, // 34 km out to sea from the nearest place
        {{0.0f, 0.0f}, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.latitude << "," << c.point.longitude);
        const ReGeocodeSearchResponse response = LocalMapSearch::reGeocode({6, c.point});
        ASSERT_TRUE(response.regeocode.has_value());
        ASSERT_TRUE(response.regeocode->addressComponent.has_value());
        const AddressComponent& component = *response.regeocode->addressComponent;
        EXPECT_EQ(response.regeocode->formattedAddress, QString::fromUtf8(c.formatted));
        EXPECT_EQ(component.district, c.district ? QString::fromUtf8(c.district) : QString());
        EXPECT_EQ(component.citycode.isEmpty(), c.district == nullptr);
    }
}

TEST(LocalMapSearch, RoutesAlongTheTwoSidesOfARightAngle)
{
    const SearchPoint from{31.2304f, 121.4737f};
    const SearchPoint to{31.2404f, 121.4637f}; // north-west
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
    EXPECT_NEAR(path.steps[1].distance, 1112, 1); // 0.01° of latitude
    EXPECT_NEAR(path.duration, path.distance / LocalMapSearch::WalkingSpeed, 2);

    const NavigationSearchResponse drive =
        LocalMapSearch::route({NavigationSearchRequest::Driving, from, to});
    EXPECT_EQ(drive.route->paths[0].distance, path.distance);
    EXPECT_LT(drive.route->paths[0].duration, path.duration);

    const NavigationSearchResponse stay =
        LocalMapSearch::route({NavigationSearchRequest::Walking, from, from});
    EXPECT_TRUE(stay.route->paths[0].steps.isEmpty());
    EXPECT_EQ(stay.route->paths[0].distance, 0);
}

TEST(LocalMapSearch, AnswersAtTheNextTurnWithTheRequestAndFailsBadRequests)
{
    LocalMapSearchService service;
    service.setApiKey(QStringLiteral("8b1e40d97a3f62c5e0b7d19f4a28c653"));
    EXPECT_EQ(service.apiKey(), QStringLiteral("8b1e40d97a3f62c5e0b7d19f4a28c653"));
    std::unique_ptr<MapSearch> search = service.createSearch();
    Answers answers;
    search->setDelegate(&answers);

    search->geocodeSearch({5, QStringLiteral("深圳市南山区")});
    search->reGeocodeSearch({6, {22.54f, 113.94f}});
    search->navigationSearch({17, {22.54f, 113.94f}, {22.55f, 113.95f}});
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
    answers.reset(); // a screen gone without clearing itself
    testing_support::clock().settle();

    Answers survivor;
    search->setDelegate(&survivor);
    search->geocodeSearch({5, QStringLiteral("深圳")});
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

    EXPECT_FALSE(fake->answerGeocode({}));
    search->geocodeSearch({5, QStringLiteral("first")});
    search->geocodeSearch({5, QStringLiteral("second")});
    search->reGeocodeSearch({6, {22.54f, 113.94f}});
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
    EXPECT_EQ(service.lastSearch(), nullptr);
}
