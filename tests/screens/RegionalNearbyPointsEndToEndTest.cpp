// Users standing in Macau, Taipei and Hong Kong, from the application's start
// against the stand-in server, with the map-search kit of this machine (its
// gazetteer) naming where they stand: the home counts the points near them, its
// strip opens the list of those points, and the point search finds the points of
// the district chosen in the region picker. In Ma On Shan the position is
// measured through Qt Positioning, its NMEA plugin reading recorded sentences.
#include "EndToEndTestSupport.h"
#include "ShopTestSupport.h"
#include "TextFitTestSupport.h"
#include "ToolScreensTestSupport.h"

#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"

#include "Kits.h"
#include "UserDefaults.h"
#include "location/HttpWebGeocoder.h"
#include "location/Gazetteer.h"
#include "location/LocalMapSearchService.h"
#include "location/PositioningLocationService.h"
#include "controllers/NavigationController.h"
#include "map/MapView.h"
#include "controls/Label.h"
#include "text/TextField.h"

#include <memory>

using namespace shop_testing;

namespace {

const platform::GeoCoordinate kNearSenadoSquare{22.1987, 113.5439};
const platform::GeoCoordinate kNearTaipei101{25.0330, 121.5654};
const platform::GeoCoordinate kInMongKok{22.3193, 114.1694};
const platform::GeoCoordinate kInMongCai{21.525, 107.966};
// By the Shenzhen River (WGS-84): the Lok Ma Chau point, in the Hong Kong strip where the mainland
// map's datum puts Shenzhen's southern edge, and the Luohu port building across the river.
const platform::GeoCoordinate kAtLokMaChau{22.5140, 114.0650};
const platform::GeoCoordinate kLuohuPortBuilding{22.5328, 114.1169};
// Lo Wu station, on the Hong Kong bank of the river across from the port building.
const platform::GeoCoordinate kAtLoWu{22.5280, 114.1130};

class RegionalNearbyPointsEndToEndTest : public EndToEndTest
{
protected:
    ~RegionalNearbyPointsEndToEndTest() override
    {
        platform::Kits::setMapSearch(&kits.mapSearch);
        platform::Kits::setWebGeocoder(&kits.webGeocoder);
        platform::Kits::setLocation(&kits.location);
    }
    void TearDown() override
    {
        EndToEndTest::TearDown();
        // The trackers' sources go before the service they draw on.
        gMapHelperInPlace.reset();
        gMapHelper.reset();
        mapHelperInPlace.reset();
        mapHelper.reset();
        platform::Kits::setLocation(&kits.location);
        measured.reset();
    }

    // A returning user of `country` whose phone stands at `where`: the trackers are
    // made anew over this test's kits, the map search is this machine's own.
    void startAt(int country, const platform::GeoCoordinate& where)
    {
        ASSERT_NO_FATAL_FAILURE(start(country));
        // Two fixes at one place: the first is reverse-geocoded, the second settles it.
        kits.location.deliver(where);
        ui::user::settle();
        kits.location.deliver(where);
        ui::user::settle();
        waitIdle();
    }
    // The same start with `location` measuring where the phone is.
    void startMeasuredBy(int country, std::unique_ptr<platform::PositioningLocationService> location)
    {
        ASSERT_NE(location, nullptr);
        measured = std::move(location);
        platform::Kits::setLocation(measured.get());
        ASSERT_NO_FATAL_FAILURE(start(country));
    }
    void start(int country)
    {
        // A phone set to traditional Chinese.
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hant")});
        platform::Kits::setMapSearch(&gazetteerSearch);
        // The web geocoder asks the stand-in server, as the run script points it.
        geocoder = std::make_unique<platform::HttpWebGeocoder>(QUrl(server->rootUrl()));
        platform::Kits::setWebGeocoder(geocoder.get());
        mapHelper = std::make_unique<TRVMapHelper>();
        mapHelperInPlace = std::make_unique<TRVMapHelper::ScopedShared>(*mapHelper);
        gMapHelper = std::make_unique<TRVGMapHelper>();
        gMapHelperInPlace = std::make_unique<TRVProcessWide<TRVGMapHelper>::Scoped>(*gMapHelper);
        ASSERT_NO_FATAL_FAILURE(launch(country));
        waitIdle();
        home = top<TRVHomeViewController_HMT>();
        ASSERT_NE(home, nullptr);
    }
    template <class Screen> Screen* top() const
    {
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<Screen*>(stack->topViewController()) : nullptr;
    }
    void openNearby(TRVShopNearViewController_HMT*& list, int points)
    {
        ASSERT_TRUE(ui::user::tap(home->storeView()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        list = top<TRVShopNearViewController_HMT>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(waitFor([list, points] { return list->aryShops().size() == points; }))
            << list->aryShops().size() << " points listed";
        advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
        EXPECT_FALSE(ui::user::isReachable(list->backgroudView())) << "暫無附近服務點信息";
    }
    // From the list, the search: it starts in the district `located`; the user
    // chooses `places` in the region picker and searches `keyword` there.
    void searchFrom(TRVShopNearViewController_HMT* list, const char* located, const QStringList& places,
                    const QString& keyword, TRVShopSearchViewController_HMT*& search)
    {
        ASSERT_TRUE(ui::user::tap(list->searchButton()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        search = top<TRVShopSearchViewController_HMT>();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->regionLabel()->text(), QString::fromUtf8(located));
        ASSERT_TRUE(ui::user::tap(search->regionButton()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        ASSERT_NE(top<TRVAddressPickerViewController>(), nullptr);
        ASSERT_TRUE(choosePlaces(selectedStack(), places, 1));
        ASSERT_EQ(top<TRVShopSearchViewController_HMT>(), search);
        EXPECT_EQ(search->regionLabel()->text(), places.last());
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        ui::user::type(search->descTextField(), keyword);
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        TRVShopSearchViewController_HMT* searching = search;
        ASSERT_TRUE(waitFor([searching] { return !searching->aryShops().isEmpty(); }));
        ui::user::settle();
    }
    QStringList listed(const QList<TRVShopSummaryItemOutputUIData>& shops) const
    {
        QStringList ids;
        for (const auto& shop : shops)
            ids << shop.storeID().value_or(QString());
        return ids;
    }
    void save(const char* name) const
    {
        saveWindow(QStringLiteral("e2e-nearby-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    std::unique_ptr<platform::PositioningLocationService> measured;
    platform::LocalMapSearchService gazetteerSearch;
    std::unique_ptr<platform::HttpWebGeocoder> geocoder;
    std::unique_ptr<TRVMapHelper> mapHelper;
    std::unique_ptr<TRVMapHelper::ScopedShared> mapHelperInPlace;
    std::unique_ptr<TRVGMapHelper> gMapHelper;
    std::unique_ptr<TRVProcessWide<TRVGMapHelper>::Scoped> gMapHelperInPlace;
    TRVHomeViewController_HMT* home = nullptr;
};

TEST_F(RegionalNearbyPointsEndToEndTest, AUserInMacauIsCountedAndListedThePointsAroundHim)
{
    ASSERT_NO_FATAL_FAILURE(startAt(3, kNearSenadoSquare));
    const TRVUserLocationInfo& here = TRVDataControllerManager::getInstance().userLocationInfo();
    EXPECT_EQ(here.province(), QStringLiteral("澳門"));
    EXPECT_EQ(here.city(), QStringLiteral("澳門半島"));
    EXPECT_EQ(here.citycode(), QStringLiteral("1853"));
    ASSERT_TRUE(waitFor([this] { return home->shopNumLabel()->text() == QStringLiteral("發現2個"); }))
        << home->shopNumLabel()->text().toStdString();
    const auto count = server->requestLog().last(QStringLiteral("store.nearTotalCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("853"));
    save("mo-home");

    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    EXPECT_EQ(listed(list->aryShops()), (QStringList{QStringLiteral("M3001"), QStringLiteral("M3002")}))
        << "the one by Senado Square first, then Taipa's";
    save("mo-list");

    // The search starts in the district he stands in, named whole.
    ASSERT_TRUE(ui::user::tap(list->searchButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* search = top<TRVShopSearchViewController_HMT>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("聖安多尼堂區"));
    EXPECT_EQ(labelTextCut(search->regionLabel()), QString());
    save("mo-search");
}

TEST_F(RegionalNearbyPointsEndToEndTest, AUserInTaipeiSeesThePointsNearHimAndFindsThoseOfTheDistrictHeChooses)
{
    ASSERT_NO_FATAL_FAILURE(startAt(1, kNearTaipei101));
    const TRVUserLocationInfo& here = TRVDataControllerManager::getInstance().userLocationInfo();
    EXPECT_EQ(here.city(), QStringLiteral("臺北市"));
    EXPECT_EQ(here.district(), QStringLiteral("信義區"));
    EXPECT_EQ(here.citycode(), QStringLiteral("1886"));
    ASSERT_TRUE(waitFor([this] { return home->shopNumLabel()->text() == QStringLiteral("發現2個"); }))
        << home->shopNumLabel()->text().toStdString();
    save("tw-home");

    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    EXPECT_EQ(listed(list->aryShops()), (QStringList{QStringLiteral("T4001"), QStringLiteral("T4002")}));
    save("tw-list");

    // The search starts in the district he stands in; he chooses Zhongshan instead.
    TRVShopSearchViewController_HMT* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(searchFrom(list, "信義區", {"台灣", "臺北市", "中山區"}, QStringLiteral("南京東路"), search));
    EXPECT_EQ(listed(search->aryShops()), (QStringList{QStringLiteral("T4002"), QStringLiteral("T4001")}))
        << "Zhongshan's point first";
    EXPECT_FALSE(ui::user::isReachable(search->backgroudView()));
    save("tw-search");
}

// The desktop's position reaches the home as a phone's fix does: Qt
// Positioning's NMEA plugin replays a recorded fix at Wu Kai Sha (sentences a
// receiver writes, a second apart), the trackers take it, the map search names
// the place, and the home counts the two points of Ma On Shan near it.
TEST_F(RegionalNearbyPointsEndToEndTest, AFixMeasuredThroughQtPositioningReachesTheHomesNearbyCount)
{
    ASSERT_NO_FATAL_FAILURE(startMeasuredBy(
        2, platform::PositioningLocationService::fromPlugin(
               QStringLiteral("nmea"),
               {{QStringLiteral("nmea.source"), testing_support::fixture(QStringLiteral("platform/fixtures/wu-kai-sha.nmea"))}},
               std::nullopt)));
    EXPECT_EQ(measured->sourceName(), QStringLiteral("nmea"));
    // The recorded sentences come in real time: waited for as events, with room to spare.
    ASSERT_TRUE(testing_support::waitUntil(
        [this] {
            testing_support::clock().settle();
            waitForAnswers(facade.service.httpQueue());
            return home->shopNumLabel()->text() == QStringLiteral("發現2個");
        },
        20'000))
        << home->shopNumLabel()->text().toStdString();
    const TRVUserLocationInfo& here = TRVDataControllerManager::getInstance().userLocationInfo();
    EXPECT_EQ(here.district(), QStringLiteral("沙田區"));
    EXPECT_NEAR(here.gLatitude(), 22.4290, 1e-6);
    EXPECT_NEAR(here.gLongitude(), 114.2435, 1e-6);
    const auto count = server->requestLog().last(QStringLiteral("store.nearTotalCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->params.value(QStringLiteral("latitude")).toString(), QStringLiteral("22.429000"));
    save("hk-measured-home");

    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    EXPECT_EQ(listed(list->aryShops()), (QStringList{QStringLiteral("S2014"), QStringLiteral("S2013")}));
}

// Over the Ka Long river from Dongxing, Mong Cai is Vietnam's: the home names no mainland city
// there and asks for no mainland city's points (the nearest district's line was taken for the
// place, and the position was moved into the mainland's datum to ask with).
TEST_F(RegionalNearbyPointsEndToEndTest, AUserInMongCaiIsNotTakenForOneInDongxing)
{
    ASSERT_NO_FATAL_FAILURE(startAt(2, kInMongCai));
    const TRVUserLocationInfo& here = TRVDataControllerManager::getInstance().userLocationInfo();
    EXPECT_EQ(here.province(), QString());
    EXPECT_EQ(here.city(), QString());
    EXPECT_EQ(here.citycode(), QString());
    waitIdle();
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("store.nearTotalCount")))
        << "asked for the points of a city he is not in";
}

// From Mong Kok the search of Sha Tin finds Sha Tin's points: the stand-in's
// geocoder places the district where the application's gazetteer does, not at
// Hong Kong's first district (Central) as a table of a few names did.
TEST_F(RegionalNearbyPointsEndToEndTest, ASearchOfShaTinFromMongKokListsShaTinsPoints)
{
    ASSERT_NO_FATAL_FAILURE(startAt(2, kInMongKok));
    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 10));
    TRVShopSearchViewController_HMT* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(searchFrom(list, "油尖旺區", {"香港", "新界", "沙田區"}, QStringLiteral("西沙路"), search));
    const QStringList found = listed(search->aryShops());
    EXPECT_TRUE(found.contains(QStringLiteral("S2013")) && found.contains(QStringLiteral("S2014")))
        << "Ma On Shan's, in Sha Tin: " << found.join(u' ').toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("S2011"))) << "Central's point is far from Sha Tin";
    const platform::GazetteerPlace* shaTin = platform::Gazetteer::bundled().placeNamedIn(QStringLiteral("沙田區")).deepest();
    ASSERT_NE(shaTin, nullptr);
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value(QStringLiteral("latitude")).toString(), QString::asprintf("%lf", shaTin->latitude))
        << "asked from where the application's gazetteer places Sha Tin";
    save("hk-search-sha-tin");
}

} // namespace

// At Lok Ma Chau a Hong Kong user's map marks the point he stands at where it stands, though its
// text read in the mainland map's datum would be a place in Shenzhen; the Luohu port's point, which
// the server keeps in that datum and which names its Shenzhen address, is marked on the port
// building, not over the river in Hong Kong.
TEST_F(RegionalNearbyPointsEndToEndTest, ByTheShenzhenRiverTheMapMarksEachPointWhereItStands)
{
    ASSERT_NO_FATAL_FAILURE(startAt(2, kAtLokMaChau));
    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    EXPECT_EQ(listed(list->aryShops()), (QStringList{QStringLiteral("S2015"), QStringLiteral("S1004")}));
    ASSERT_TRUE(ui::user::tap(list->mapButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* map = top<TRVShopMapViewController_HMT>();
    ASSERT_NE(map, nullptr);
    kits.location.deliver(kAtLokMaChau);
    ui::user::settle();
    const platform::GeoCoordinate standing[] = {kAtLokMaChau, kLuohuPortBuilding};
    int marked = 0;
    for (const ui::MapAnnotationPtr& marker : map->mapView()->annotations()) {
        if (marker->isUserLocation)
            continue;
        const int index = marker->userData.toInt();
        ASSERT_TRUE(index == 0 || index == 1) << index;
        SCOPED_TRACE(list->aryShops()[index].storeID().value_or(QString()).toStdString());
        // A marker's place is single precision, as the map takes it: within a metre or two.
        EXPECT_LT(platform::distanceInMeters(marker->coordinate, standing[index]), 2);
        ++marked;
    }
    EXPECT_EQ(marked, 2);
    save("hk-lok-ma-chau-map");
}

// At Lo Wu a Hong Kong user sees the Luohu port's point, which the server keeps in the mainland
// map's datum and whose address names Shenzhen's Luohu in traditional characters, across the river
// where it stands, at its distance on the ground: its text read as it stands would put it on the
// Hong Kong bank, and the distance between his position and that text is some 950 m, not 670.
TEST_F(RegionalNearbyPointsEndToEndTest, AtLoWuThePortsPointIsAcrossTheRiverAtItsDistance)
{
    ASSERT_NO_FATAL_FAILURE(startAt(2, kAtLoWu));
    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearby(list, 2));
    const qsizetype port = listed(list->aryShops()).indexOf(QStringLiteral("S1004"));
    ASSERT_GE(port, 0) << listed(list->aryShops()).join(u' ').toStdString();
    EXPECT_EQ(list->aryShops()[port].address().value_or(QString()), QStringLiteral("深圳市羅湖區人民南路口岸大樓"));
    const double onTheGround = platform::distanceInMeters(kAtLoWu, kLuohuPortBuilding);
    EXPECT_NEAR(list->aryShops()[port].distance().value_or(QString()).toDouble(), onTheGround, 3);
    ASSERT_TRUE(ui::user::tap(list->mapButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* map = top<TRVShopMapViewController_HMT>();
    ASSERT_NE(map, nullptr);
    kits.location.deliver(kAtLoWu);
    ui::user::settle();
    bool marked = false;
    for (const ui::MapAnnotationPtr& marker : map->mapView()->annotations()) {
        if (marker->isUserLocation || marker->userData.toInt() != port)
            continue;
        EXPECT_LT(platform::distanceInMeters(marker->coordinate, kLuohuPortBuilding), 2);
        marked = true;
    }
    EXPECT_TRUE(marked) << "the port's point is not on the map";
    save("hk-lo-wu-map");
}
