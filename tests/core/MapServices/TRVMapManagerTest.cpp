/*
 * Checks that a map manager passes geocode, reverse geocode and route requests to the search it
 * takes from the map kit, and brings the answers back to the delegate set on it. Each test builds
 * FakeKits before its managers, so that the search behind a manager is a FakeMapSearch within the
 * test's reach. Requests go in through the manager, answers are fed in through the fake, and the
 * delegates at the top show what came out.
 */
#include "MapServices/TRVMapManager.h"

#include "TestSupport.h"
#include "fakes/FakeKits.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

using namespace platform;

namespace {

// Writes down what reaches it, one line per result.
class RecordingMapDelegate : public QObject, public TRVMapDelegate
{
public:
    void onGeocodeSearchDone(const GeocodeSearchRequest& request,
                             const GeocodeSearchResponse& response) override
    {
        // Chained arg() calls substitute one after the other, so an address containing a marker
        // such as %2 would garble the line; keep such texts out of the requests.
        heard << QStringLiteral("geocode %1 -> %2").arg(request.address).arg(response.geocodes.size());
    }
    void onReGeocodeSearchDone(const ReGeocodeSearchRequest& request,
                               const ReGeocodeSearchResponse& response) override
    {
        heard << QStringLiteral("regeocode %1,%2 -> %3")
                     .arg(request.location.latitude)
                     .arg(request.location.longitude)
                     .arg(response.regeocode ? response.regeocode->formattedAddress : QStringLiteral("none"));
    }
    void onNavigationSearchDone(const NavigationSearchRequest& request,
                                const NavigationSearchResponse& response) override
    {
        // The search type is written as a number, which is why a walking request appears as 17 in
        // the expected text.
        heard << QStringLiteral("route %1 -> %2")
                     .arg(request.searchType)
                     .arg(response.route ? "found" : "none");
    }

    // Lines stay in order of arrival, so comparing the whole list checks order, number and content
    // at once.
    QStringList heard;
};

// Only one kind overridden: the other results are dropped quietly.
class RouteOnlyDelegate : public TRVMapDelegate
{
public:
    void onNavigationSearchDone(const NavigationSearchRequest&, const NavigationSearchResponse&) override
    {
        ++routes;
    }
    int routes = 0;
};

GeocodeSearchRequest geocodeOf(const char* address)
{
    GeocodeSearchRequest request;
    request.address = QString::fromUtf8(address);
    return request;
}

ReGeocodeSearchRequest reGeocodeAt(float latitude, float longitude)
{
    ReGeocodeSearchRequest request;
    request.location = {latitude, longitude};
    return request;
}

NavigationSearchRequest walk()
{
    NavigationSearchRequest request;
    request.searchType = NavigationSearchRequest::Walking;
    // Origin and destination differ in both coordinates, so a mix-up of the two or of latitude and
    // longitude shows when they are compared.
    request.origin = {31.23F, 121.47F};
    request.destination = {31.24F, 121.48F};
    return request;
}

} // namespace

TEST(TRVMapManager, HandsRequestsOnUnchanged)
{
    fakes::FakeKits kits;
    TRVMapManager manager;
    EXPECT_EQ(kits.mapSearch.apiKey(), QStringLiteral("8bb6ae41c296d15beb4f50dbce1028cf"));
    // An ASSERT, because the next line dereferences the pointer to the last search.
    ASSERT_EQ(kits.mapSearch.searches().size(), 1);
    fakes::FakeMapSearch& search = *kits.mapSearch.lastSearch();

    GeocodeSearchRequest geocode = geocodeOf("上海市徐汇区虹桥路1号");
    // The types set here and below, 9, 7 and Driving in place of walk()'s Walking, must arrive as
    // they are; a manager writing its own value over them would fail.
    geocode.searchType = 9;
    manager.AMapGeocodeSearch(geocode);
    ReGeocodeSearchRequest reGeocode = reGeocodeAt(22.3F, 114.17F);
    reGeocode.searchType = 7;
    manager.AMapReGoecodeSearch(reGeocode);
    NavigationSearchRequest route = walk();
    route.searchType = NavigationSearchRequest::Driving;
    manager.AMapNavigationSearch(route);

    ASSERT_EQ(search.geocodeRequests().size(), 1);
    EXPECT_EQ(search.geocodeRequests()[0].address, geocode.address);
    EXPECT_EQ(search.geocodeRequests()[0].searchType, 9);
    ASSERT_EQ(search.reGeocodeRequests().size(), 1);
    EXPECT_EQ(search.reGeocodeRequests()[0].location, reGeocode.location);
    EXPECT_EQ(search.reGeocodeRequests()[0].searchType, 7);
    ASSERT_EQ(search.navigationRequests().size(), 1);
    EXPECT_EQ(search.navigationRequests()[0].searchType, NavigationSearchRequest::Driving);
    EXPECT_EQ(search.navigationRequests()[0].origin, route.origin);
    EXPECT_EQ(search.navigationRequests()[0].destination, route.destination);
}

TEST(TRVMapManager, PassesEachResultToItsOwnDelegateOnly)
{
    fakes::FakeKits kits;
    TRVMapManager first;
    // Taken before the second manager exists: from then on lastSearch() returns the second one's
    // search.
    fakes::FakeMapSearch& firstSearch = *kits.mapSearch.lastSearch();
    TRVMapManager second;
    fakes::FakeMapSearch& secondSearch = *kits.mapSearch.lastSearch();
    RecordingMapDelegate firstHeard;
    RecordingMapDelegate secondHeard;
    first.setDelegate(&firstHeard);
    second.setDelegate(&secondHeard);
    EXPECT_EQ(first.delegate(), &firstHeard);

    first.AMapGeocodeSearch(geocodeOf("港汇广场"));
    // 31.5 and 121.25 are exact in binary, so they print without stray digits and the text can be
    // compared literally.
    first.AMapReGoecodeSearch(reGeocodeAt(31.5F, 121.25F));
    second.AMapNavigationSearch(walk());

    GeocodeSearchResponse found;
    // Only the number of geocodes is recorded, so two blank ones are enough to give "-> 2".
    found.geocodes.append(Geocode{});
    found.geocodes.append(Geocode{});
    ReGeocodeSearchResponse named;
    named.regeocode = ReGeocode{QStringLiteral("上海市徐汇区"), std::nullopt};
    // The fake is given responses only; the address and coordinates in the recorded lines come
    // from the requests handed back with them.
    ASSERT_TRUE(firstSearch.answerGeocode(found));
    ASSERT_TRUE(firstSearch.answerReGeocode(named));
    ASSERT_TRUE(secondSearch.answerNavigation(NavigationSearchResponse()));

    EXPECT_EQ(firstHeard.heard, (QStringList{QStringLiteral("geocode 港汇广场 -> 2"),
                                             QStringLiteral("regeocode 31.5,121.25 -> 上海市徐汇区")}));
    EXPECT_EQ(secondHeard.heard, QStringList{QStringLiteral("route 17 -> none")});
}

TEST(TRVMapManager, ResultsWithoutADelegateGoNowhere)
{
    fakes::FakeKits kits;
    TRVMapManager manager;
    fakes::FakeMapSearch& search = *kits.mapSearch.lastSearch();
    // This one request is answered three times below, each time under a different delegate, so the
    // fake has to accept repeated answers.
    manager.AMapGeocodeSearch(geocodeOf("a"));
    manager.AMapNavigationSearch(walk());

    EXPECT_TRUE(search.answerGeocode(GeocodeSearchResponse())); // none set: nothing happens

    auto screen = std::make_unique<RecordingMapDelegate>();
    manager.setDelegate(screen.get());
    // The delegate dies without the manager being told; delegate() must turn null by itself, or
    // the next answer would call into freed memory.
    screen.reset();
    EXPECT_EQ(manager.delegate(), nullptr) << "a destroyed screen is no delegate";
    EXPECT_TRUE(search.answerGeocode(GeocodeSearchResponse()));

    RouteOnlyDelegate routes;
    manager.setDelegate(&routes);
    EXPECT_TRUE(search.answerGeocode(GeocodeSearchResponse()));
    EXPECT_TRUE(search.answerNavigation(NavigationSearchResponse()));
    EXPECT_EQ(routes.routes, 1);
    search.fail(Error(QStringLiteral("Search"), 1, QStringLiteral("no network")));
    EXPECT_EQ(routes.routes, 1) << "a failed search reaches nobody";

    manager.setDelegate(nullptr);
    EXPECT_TRUE(search.answerNavigation(NavigationSearchResponse()));
    EXPECT_EQ(routes.routes, 1);
}

TEST(TRVMapManager, ItsSearchEndsWithIt)
{
    fakes::FakeKits kits;
    // Declared outside the block so that it outlives the manager and can still be read afterwards.
    RecordingMapDelegate heard;
    {
        TRVMapManager manager;
        manager.setDelegate(&heard);
        // Shows that a search existed, so the empty list after the block is due to the manager's
        // end.
        EXPECT_EQ(kits.mapSearch.searches().size(), 1);
    }
    EXPECT_TRUE(kits.mapSearch.searches().isEmpty());
    EXPECT_TRUE(heard.heard.isEmpty());
}
