// The service-point screens against the stand-in server, with the location
// and the map search faked: the map's locating run, pins, card and route;
// the rows; the search's geocoding; the detail's like and follow.
#include "AddressPickerTestSupport.h"
#include "ShopTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "NotificationCenter.h"
#include "Common/TRVNotificationNames.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Shop/TRVShopViewController.h"
#include "Persistence/TRVPersistentManager.h"
#include "UserDefaults.h"
#include "map/MapAnnotationView.h"
#include "testing/AnnotationTap.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Image.h"
#include "map/MapCalloutBubble.h"
#include "map/MapView.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "testing/Snapshot.h"
#include "web/UrlOpener.h"

#include <functional>

using namespace shop_testing;

namespace {

const platform::GeoCoordinate kZhangjiang{31.2035, 121.5903};

QStringList alertsOnScreen()
{
    QStringList shown;
    for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
        shown << choice->title() + QLatin1Char('|') + choice->message();
    return shown;
}

class ShopScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        ui::UrlOpener::setShared(&opener);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // A reply a failed test still holds back goes out, so that every request ends.
        server->faults().clearAll();
        server->releaseHeld();
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        ui::UrlOpener::setShared(nullptr);
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    // A stack with `root` at its bottom, shown.
    void show(TRVBaseViewController* root)
    {
        navigation = new TRVNavigationController(root);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    void save(const char* name) const
    {
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QLatin1Char('/') +
                                                      QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    // The card's service icons on screen, in their order; a place shown without a picture is a fault.
    static int shownServiceIcons(TRVShopMapViewController* map)
    {
        int shown = 0;
        for (ui::ImageView* icon : map->shopContentImageViews()) {
            if (!icon->isVisible())
                continue;
            EXPECT_FALSE(icon->image().isNull()) << "an icon place shown empty";
            EXPECT_EQ(icon, map->shopContentImageViews().value(shown)) << "the icons fill their places in order";
            ++shown;
        }
        return shown;
    }
    // Two fixes at one place settle the position; the city answer brings the points.
    void locateAt(TRVShopMapViewController* map, const platform::GeoCoordinate& where, const QString& citycode)
    {
        ASSERT_NO_FATAL_FAILURE(settleAt(kits, where, citycode));
        ASSERT_TRUE(waitFor([map] { return !map->nearAnnotations().isEmpty(); })) << "the points near the user";
    }

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    ui::RecordingUrlOpener opener;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* navigation = nullptr;
};

TEST_F(ShopScreensTest, TheMapPinsTheNearestPointsAndShowsTheFirstOnItsCard)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    advance(TRVShopMapViewController::SetupDelayMs);
    EXPECT_EQ(map->shopInfoHeight(), 0) << "no card before a point";
    EXPECT_TRUE(map->coverView()->isVisible());

    locateAt(map, kZhangjiang, QStringLiteral("021"));
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("21"))
        << "the city code without its first character";
    EXPECT_EQ(asked->params.value(QStringLiteral("latitude")).toString(), QStringLiteral("31.203500"));
    EXPECT_EQ(asked->params.value(QStringLiteral("pageSize")).toString(), QStringLiteral("5"));

    ASSERT_EQ(map->aryNearShops().size(), 2);
    EXPECT_EQ(map->mapView()->annotations().size(), 2);
    EXPECT_EQ(map->mapView()->selectedAnnotation(), map->nearAnnotations().first()) << "the first is selected";
    EXPECT_EQ(map->shopInfoHeight(), TRVShopMapViewController::CardHeight);
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    EXPECT_EQ(map->distanceLabel()->text(), QStringLiteral("0m"));
    EXPECT_EQ(shownServiceIcons(map), 3) << "every service the first point offers";
    EXPECT_FALSE(map->coverView()->isVisible());
    EXPECT_FALSE(map->isLocateTimerRunning());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    advance(ui::MapView::AnimationMs); // the map moves to the selected pin
    save("shop-map");

    // The second pin shows the second point.
    auto* second = map->mapView()->viewForAnnotation(map->nearAnnotations()[1]);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ui::user::tapAnnotation(second));
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
    EXPECT_EQ(shownServiceIcons(map), 2) << "never the icons of the point before";

    // Calling asks first; "呼叫" dials.
    ASSERT_TRUE(ui::user::tap(map->callButton()));
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("|021-50800011")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("呼叫")));
    ASSERT_EQ(opener.openedUrls().size(), 1);
    EXPECT_EQ(opener.openedUrls().first(), ui::UrlOpener::urlFromString(QStringLiteral("tel://021-50800011")));
}

TEST_F(ShopScreensTest, TheWalkingRouteIsAskedFromTheFixAndDrawnWithDashesOverGaps)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    locateAt(map, kZhangjiang, QStringLiteral("021"));
    ASSERT_TRUE(ui::user::tapAnnotation(map->mapView()->viewForAnnotation(map->nearAnnotations()[1])));
    ASSERT_TRUE(ui::user::tap(map->searchShopButton()));
    platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::Route);
    ASSERT_NE(search, nullptr);
    const platform::NavigationSearchRequest request = search->navigationRequests().last();
    EXPECT_EQ(request.searchType, 17);
    EXPECT_EQ(request.origin, (platform::SearchPoint{31.2035f, 121.5903f}));
    EXPECT_EQ(request.destination, (platform::SearchPoint{31.2165f, 121.5513f}));

    platform::RouteStep first;
    first.polyline = {{31.2035f, 121.5903f}, {31.2100f, 121.5700f}};
    platform::RouteStep second;
    second.polyline = {{31.2110f, 121.5690f}, {31.2165f, 121.5513f}};
    platform::RoutePath path;
    path.steps = {first, second};
    platform::Route route;
    route.paths = {path};
    ASSERT_TRUE(search->answerNavigation({route}));
    ui::user::settle();
    const QList<ui::MapPolylinePtr> lines = map->mapView()->overlays();
    ASSERT_EQ(lines.size(), 3) << "two steps and the dashed link between them";
    int dashed = 0;
    for (const ui::MapPolylinePtr& line : lines) {
        const auto stroke = map->rendererForOverlay(map->mapView(), line);
        ASSERT_TRUE(stroke);
        EXPECT_EQ(stroke->strokeColor, QColor(Qt::magenta));
        EXPECT_EQ(stroke->lineWidth, 4);
        if (line->connector) {
            ++dashed;
            EXPECT_EQ(stroke->dashPattern, (QList<qreal>{5, 10}));
        }
    }
    EXPECT_EQ(dashed, 1);
    save("shop-map-route");
}

// The locate timer belongs to the screen on view: leaving stops it, so no
// "定位失败" turns up later over another screen.
TEST_F(ShopScreensTest, ANoFixTimeoutAlertsOnlyWhileTheMapIsShown)
{
    const struct
    {
        const char* name;
        bool leaveFirst;
        QStringList alerts;
    } cases[] = {
        {"shown", false, {QStringLiteral("消息|定位失败")}},
        {"left", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* host = new TRVShopViewController;
        show(host);
        // Owned here, so that leaving only detaches it and the test can still ask it.
        QObject owner;
        auto* map = new TRVShopMapViewController(&owner);
        navigation->pushViewController(map, false);
        ui::user::settle();
        ASSERT_TRUE(map->isLocateTimerRunning());
        advance(TRVShopMapViewController::LocateTimeoutMs - 1);
        EXPECT_TRUE(alertsOnScreen().isEmpty());
        if (c.leaveFirst) {
            navigation->popViewController(false);
            ui::user::settle();
            EXPECT_FALSE(map->isLocateTimerRunning());
        }
        advance(1);
        advance(TRVShopMapViewController::LocateTimeoutMs);
        EXPECT_EQ(alertsOnScreen(), c.alerts);
        EXPECT_TRUE(searchThatAsked(kits.mapSearch, Asked::ReGeocode) == nullptr) << "nothing to geocode";
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            choice->dismissWithClickedButtonIndex(0, false);
        if (navigation->topViewController() == map)
            navigation->popViewController(false);
        ui::user::settle();
    }
}

TEST_F(ShopScreensTest, FixesFarApartWaitForTheTimerAndThenUseTheLastFix)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    kits.location.deliver(kZhangjiang);
    ui::user::settle();
    kits.location.deliver({kZhangjiang.latitude + 0.0002, kZhangjiang.longitude}); // about 22 m
    ui::user::settle();
    EXPECT_EQ(searchThatAsked(kits.mapSearch, Asked::ReGeocode), nullptr) << "not settled yet";
    advance(TRVShopMapViewController::LocateTimeoutMs);
    platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::ReGeocode);
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->reGeocodeRequests().last().location,
              (platform::SearchPoint{static_cast<float>(kZhangjiang.latitude + 0.0002), 121.5903f}));
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << "a fix came, so the timeout is no failure";
}

// A reused row shows only its own point.
TEST(ShopRowsTest, AReusedRowShowsNothingOfThePointBefore)
{
    TRVShopSummaryItemOutputUIData near;
    near.setStoreName(QStringLiteral("浦东张江服务点"));
    near.setAddress(QStringLiteral("上海市浦东新区张江路88号"));
    near.setDistance(QStringLiteral("2500"));
    near.setServiceContent(QStringLiteral("3"));
    near.setSupportPay(QStringLiteral("1"));
    TRVShopSummaryItemOutputUIData bare;
    bare.setStoreName(QStringLiteral("无名点"));
    bare.setDistance(QStringLiteral(""));

    const struct
    {
        const char* name;
        std::function<TRVShopCellBase*()> make;
        QString firstDistance;
        QString bareAddress;
        QString bareDistance;
    } rows[] = {
        {"list", [] { return new TRVShopListTableViewCell; }, QStringLiteral("2.5km"), QStringLiteral("暂无地址详细信息"),
         QStringLiteral("m")},
        {"near", [] { return new TRVShopNearTableViewCell; }, QStringLiteral("2500m"), QStringLiteral("没有获取到地址信息"),
         QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<TRVShopCellBase> cell(row.make());
        cell->setDataShopinfo(near);
        EXPECT_EQ(cell->distanceLabel()->text(), row.firstDistance);
        EXPECT_FALSE(cell->shopContentImageViews()[0]->image().isNull());
        cell->setDataShopinfo(bare);
        EXPECT_EQ(cell->shopNameLabel()->text(), QStringLiteral("无名点"));
        EXPECT_EQ(cell->shopAddressLabel()->text(), row.bareAddress);
        EXPECT_EQ(cell->distanceLabel()->text(), row.bareDistance) << "never the distance of the point before";
        for (ui::ImageView* icon : cell->shopContentImageViews())
            EXPECT_TRUE(icon->image().isNull());
    }
}

// A geocoding that fails or never answers hides the loading view and says so.
TEST_F(ShopScreensTest, TheSearchEndsItsLoadingWhenGeocodingFailsOrTimesOut)
{
    facade.facade.setUserLocationInfo(inPudong());
    const struct
    {
        const char* name;
        bool fail;
        qint64 wait;
    } cases[] = {{"failed", true, 0}, {"silent", false, TRVShopSearchViewController::GeocodeTimeoutMs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* search = new TRVShopSearchViewController;
        show(search);
        EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        ui::user::type(search->descTextField(), QStringLiteral("张江"));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
        platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
        ASSERT_NE(maps, nullptr);
        EXPECT_EQ(maps->geocodeRequests().last().address, QStringLiteral("上海市 上海市 浦东新区张江"));
        EXPECT_TRUE(search->loadingView() && search->loadingView()->isVisible());
        if (c.fail)
            maps->fail(platform::Error(QStringLiteral("AMapSearch"), 1, QStringLiteral("network")));
        advance(c.wait);
        EXPECT_FALSE(search->loadingView() && search->loadingView()->isVisible());
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|地址解析失败，请稍后再试")}));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        advance(TRVShopSearchViewController::GeocodeTimeoutMs);
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << "said once";
    }
    EXPECT_EQ(TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList()),
              (QStringList{QStringLiteral("上海市 上海市 浦东新区$#$张江")}))
        << "the same search is kept once";
}

TEST_F(ShopScreensTest, TheSearchFindsPointsNearTheGeocodedPlaceAndKeepsFiveSearches)
{
    auto* search = new TRVShopSearchViewController;
    show(search);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("选择地区"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("张江"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|地区必填")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // The region row opens the shared picker for service points; its choice is the search's region.
    ASSERT_TRUE(ui::user::tap(search->regionButton()));
    advance(TRVPageUtility::DelayMs);
    auto* picker = qobject_cast<TRVAddressPickerViewController*>(navigation->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->regionSC()->titles(), (QStringList{QStringLiteral("中国大陆"), QStringLiteral("港澳台")}));
    save("shop-search-region-picker");
    address_picker::tapPlace(picker, "上海市"); // its one city: straight to the districts
    save("shop-search-region-picker-districts");
    address_picker::tapPlace(picker, "浦东新区");
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(navigation->topViewController(), search) << "the picker popped itself";
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));
    EXPECT_EQ(search->regionLabel()->textColor(), QColor(Qt::black));
    EXPECT_EQ(search->regionStr(), QStringLiteral("上海市 上海市 浦东新区"));
    EXPECT_EQ(search->selectedAddress().county_id(), QStringLiteral("310115"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ui::user::settle();
    platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(maps, nullptr);
    platform::Geocode place;
    place.location = {31.2035f, 121.5903f};
    ASSERT_TRUE(maps->answerGeocode({{place}}));
    ui::user::settle();
    ASSERT_TRUE(maps->answerReGeocode(cityAnswer(QStringLiteral("021"))));
    ui::user::settle();
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("021"));
    EXPECT_EQ(asked->params.value(QStringLiteral("pageSize")).toString(), QStringLiteral("10"));
    EXPECT_EQ(search->tableview()->numberOfRows(0), 2);
    EXPECT_FALSE(search->backgroudView()->isVisible());
    save("shop-search-results");

    for (const char* text : {"一", "二", "三", "四", "五", "六", "二"})
        TRVPersistentManager::getInstance().addShopSearchHistory(
            QStringLiteral("上海市 上海市 浦东新区$#$") + QString::fromUtf8(text));
    const QStringList history = TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList());
    ASSERT_EQ(history.size(), 5);
    EXPECT_TRUE(history.first().endsWith(QStringLiteral("六")));
}

TEST(ShopSearchHistoryRow, ShowsTheSearchAboveItsRegionOrAnOddEntryWhole)
{
    const struct
    {
        const char* entry;
        const char* text;
        const char* region;
    } cases[] = {{"上海市 上海市 浦东新区$#$张江", "张江", "上海市 上海市 浦东新区"}, {"张江", "张江", ""}};
    TRVShopSearchTableViewCell row;
    EXPECT_EQ(row.reuseIdentifier(), QStringLiteral("ShopSearchTableViewCell"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        row.setHistoryEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(row.textLabel()->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(row.detailTextLabel()->text(), QString::fromUtf8(c.region)) << "nothing left of the entry before";
    }
}

// The address-book button asks a stranger to log in; a member picks a sender
// entry, whose region and street become the next search.
TEST_F(ShopScreensTest, TheAddressBookButtonAsksToLogInOrFillsRegionAndAddress)
{
    auto* search = new TRVShopSearchViewController;
    show(search);
    int loginAsked = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("TRVLoginViewControllerTransferNotification"),
        [&](const platform::Notification&) { ++loginAsked; });
    const struct
    {
        const char* button;
        int asked;
    } answers[] = {{"稍后处理", 0}, {"立即登录", 1}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.button);
        ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("提示|亲，登录后才可使用地址薄哦")}));
        ASSERT_TRUE(ui::user::pressChoiceButton(QString::fromUtf8(answer.button)));
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(loginAsked, answer.asked);
        EXPECT_EQ(navigation->topViewController(), search) << "no book without a member";
    }

    TRVLoginInputUIData login;
    login.setUsername(QStringLiteral("13800138000"));
    login.setPassword(QStringLiteral("trelvo1"));
    facade.facade.loginWithData(&login);
    ASSERT_TRUE(waitFor([this] { return facade.facade.isLogin(); }));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
    advance(TRVPageUtility::DelayMs);
    auto* book = qobject_cast<TRVAddressBookViewController*>(navigation->topViewController());
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->addressBookType(), 0) << "the sender addresses";
    ASSERT_TRUE(waitFor([book] { return book->addressBookList().size() == 1; }));
    // The cached first page shows before the server's: let the server's land first.
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    save("shop-search-address-book");
    ASSERT_TRUE(ui::user::tap(book->tableview()->cellForRow({0, 0})));
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(navigation->topViewController(), search);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));
    EXPECT_EQ(search->regionStr(), QStringLiteral("上海市 上海市 浦东新区"));
    EXPECT_EQ(search->selectedAddress().city_id(), QStringLiteral("021"));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("张江路88号"));
    EXPECT_FALSE(ui::user::hasKeyboard(search->descTextField()));
    save("shop-search-from-address-book");

    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ui::user::settle();
    platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(maps->geocodeRequests().last().address, QStringLiteral("上海市 上海市 浦东新区张江路88号"));
}

TEST_F(ShopScreensTest, TheDetailShowsThePointAndLikesOnlyForAMember)
{
    QStringList loginAsked;
    platform::NotificationCenter::defaultCenter().addObserver(
        window.get(), TRVNotificationNames::LoginViewControllerTransfer,
        [&loginAsked](const platform::Notification& n) { loginAsked << n.name; });
    auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(detail);
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_EQ(detail->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    EXPECT_EQ(detail->commentLabel()->text(), QStringLiteral("赞 128"));
    EXPECT_EQ(detail->attentionLabel()->text(), QStringLiteral("关注 55"));
    EXPECT_EQ(detail->shopContentLabels()[0]->text(), QStringLiteral("寄件服务"));
    EXPECT_EQ(detail->serviceTimeLabel()->text(), QStringLiteral("09:00-21:00"));
    EXPECT_FALSE(detail->sureButton()->isVisible()) << "not in select mode";
    EXPECT_FALSE(detail->loadingView() && detail->loadingView()->isVisible());
    save("shop-detail");

    ASSERT_TRUE(ui::user::tap(detail->commentButton()));
    ASSERT_TRUE(ui::user::tap(detail->attentionButton()));
    EXPECT_EQ(loginAsked.size(), 2) << "a visitor is sent to the login";
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("store.comment")));
    platform::NotificationCenter::defaultCenter().removeObserver(window.get());
}

} // namespace

namespace {

class MemberShopScreensTest : public ShopScreensTest
{
protected:
    void SetUp() override
    {
        ShopScreensTest::SetUp();
        TRVLoginInputUIData login;
        login.setUsername(QStringLiteral("13800138000"));
        login.setPassword(QStringLiteral("trelvo1"));
        facade.facade.loginWithData(&login);
        ASSERT_TRUE(waitFor([this] { return facade.facade.isLogin(); }));
    }
};

// The incoming list opens the choice; a recommended point in select mode
// redirects the waybill and the screens go back to the list.
TEST_F(MemberShopScreensTest, TheSelfPickupChoiceRedirectsTheWaybillToAPoint)
{
    auto* incoming = new TRVReciveViewController;
    show(incoming);
    auto* choice = new TRVShopTransferViewController;
    choice->setWaybillID(QStringLiteral("612345678902"));
    TRVPageUtility::pushViewController(choice, incoming, false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(waitFor([choice] { return !choice->shops().isEmpty() && !choice->myShops().isEmpty(); }));
    ui::user::settle();
    EXPECT_EQ(choice->tableView()->numberOfRows(0), 2) << "the followed points (one in Shanghai, one in Hong Kong)";
    EXPECT_FALSE(choice->loadingView() && choice->loadingView()->isVisible());
    const auto recommended = server->requestLog().last(QStringLiteral("store.changes"));
    ASSERT_TRUE(recommended);
    EXPECT_EQ(recommended->params.value(QStringLiteral("waybillNo")).toString(), QStringLiteral("612345678902"));
    save("shop-transfer");

    auto* row = choice->tableView()->cellForRow({1, 0});
    ASSERT_NE(row, nullptr);
    const QString point = choice->shops().first().storeID().value_or(QString());
    ASSERT_TRUE(ui::user::tap(row));
    advance(TRVPageUtility::DelayMs);
    auto* detail = qobject_cast<TRVShopDetailsViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->bSelectShop());
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678902"));
    ASSERT_TRUE(detail->sureButton()->isVisible());
    ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }))
        << "the detail's answer ends its loading view";
    ASSERT_TRUE(ui::user::tap(detail->sureButton()));
    ASSERT_TRUE(waitFor([this] { return server->requestLog().last(QStringLiteral("waybill.change")).has_value(); }));
    const auto redirect = server->requestLog().last(QStringLiteral("waybill.change"));
    EXPECT_EQ(redirect->params.value(QStringLiteral("store_id")).toString(), point);
    EXPECT_EQ(redirect->params.value(QStringLiteral("waybillNo")).toString(), QStringLiteral("612345678902"));
    EXPECT_FALSE(redirect->params.value(QStringLiteral("deptCode")).toString().isEmpty());
    ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }))
        << "the answer came";
    advance(TRVPageUtility::DelayMs);
    advance(ui::Window::TransitionMs);
    EXPECT_EQ(navigation->topViewController(), incoming) << "back to the incoming list";
}

// A picture button of the bar shows its whole picture: the magnifier of the
// self-pickup choice and the map of the nearby list, not their top half.
TEST_F(MemberShopScreensTest, TheBarsPictureButtonsShowTheirWholePicture)
{
    const struct
    {
        const char* name;
        std::function<TRVBaseViewController*()> make;
        const char* picture;
    } cases[] = {
        {"the self-pickup choice",
         [] {
             auto* choice = new TRVShopTransferViewController;
             choice->setWaybillID(QStringLiteral("612345678902"));
             return choice;
         },
         "navigationbar_button_search_normal"},
        {"the nearby list", [] { return new TRVShopNearViewController; }, "navigationbar_button_map_normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.make());
        auto* button = navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        const QImage picture = ui::Image::named(QString::fromLatin1(c.picture)).image();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(button->size(), picture.size()) << "the picture is drawn into the button's whole size";
        const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int missing = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) < 250)
                    continue;
                ++opaque;
                if (!drawn.valid(x, y) || qAbs(qGray(drawn.pixel(x, y)) - qGray(picture.pixel(x, y))) > 40)
                    ++missing;
            }
        }
        ASSERT_GT(opaque, 0);
        EXPECT_EQ(missing, 0) << "of " << opaque << " drawn points of the picture";
        save(QByteArray(QByteArray("shop-bar-picture-") + (c.picture + 21)).constData());
    }
}

// A point that only takes shipments to send cannot hold the waybill: choosing
// it says so and the choice stays, with nothing sent.
TEST_F(MemberShopScreensTest, ThePointsThatOnlySendAreRefusedForSelfPickup)
{
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE transfer_store SET service_content_type = '1'")));
    auto* incoming = new TRVReciveViewController;
    show(incoming);
    auto* choice = new TRVShopTransferViewController;
    choice->setWaybillID(QStringLiteral("612345678902"));
    TRVPageUtility::pushViewController(choice, incoming, false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(waitFor([choice] { return !choice->shops().isEmpty(); }));
    ui::user::settle();
    ASSERT_EQ(choice->shops().first().serviceContent(), QStringLiteral("1"));

    auto* row = choice->tableView()->cellForRow({1, 0});
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui::user::tap(row));
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->title(), QString());
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("该服务点不支持自取"));
    save("shop-transfer-send-only");
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(navigation->topViewController(), choice) << "no detail opened";
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("waybill.change")));
}

TEST_F(MemberShopScreensTest, FlowersAreGivenThenTakenBackWithTheNoticeOfEach)
{
    TRVCourierDetailItem item;
    item.setWaybillID(QStringLiteral("612345678902"));
    item.setIsSendOut(false);
    auto* review = new TRVReviewCourierViewController(item);
    show(review);
    EXPECT_FALSE(review->mobileLabel()->isVisible()) << "no mobile known before the answer";
    EXPECT_TRUE(review->nameLabel()->text().isEmpty());
    ASSERT_TRUE(waitFor([review] { return review->flowersButton()->isEnabled(); }));
    ui::user::settle();
    EXPECT_EQ(review->nameLabel()->text(), QStringLiteral("李师傅"));
    EXPECT_TRUE(review->mobileLabel()->isVisible());

    const struct
    {
        const char* name;
        QString isAdd;
    } presses[] = {{"give", QStringLiteral("1")}, {"take back", QStringLiteral("0")}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        server->requestLog().clear();
        ASSERT_TRUE(ui::user::tap(review->flowersButton()));
        ASSERT_NE(review->warmingView(), nullptr) << "the notice comes with the press";
        ASSERT_TRUE(waitFor([this] { return server->requestLog().last(QStringLiteral("user.sendFlowersEggs")).has_value(); }));
        const auto sent = server->requestLog().last(QStringLiteral("user.sendFlowersEggs"));
        EXPECT_EQ(sent->params.value(QStringLiteral("isAdd")).toString(), press.isAdd);
        EXPECT_EQ(sent->params.value(QStringLiteral("evaluateType")).toString(), QStringLiteral("1"));
        ASSERT_TRUE(waitFor([review] { return !(review->loadingView() && review->loadingView()->isVisible()); }));
        advance(TRVReviewCourierViewController::NoticeMs);
        EXPECT_EQ(review->warmingView(), nullptr) << "the notice fades away";
    }
    save("shop-review");
}

} // namespace

namespace {

// A like or a follow the server refuses says so in its own words, whatever
// the server's message, and leaves the counts as they were.
TEST_F(MemberShopScreensTest, ARefusedLikeOrFollowSaysSoAndKeepsTheCounts)
{
    const struct
    {
        const char* method;
        ui::Button* (TRVShopDetailsViewController::*button)() const;
        QString alert;
    } cases[] = {
        {"store.comment", &TRVShopDetailsViewController::commentButton, QStringLiteral("|点赞失败, 请稍后再试")},
        {"store.attention", &TRVShopDetailsViewController::attentionButton, QStringLiteral("|关注失败, 请稍后再试")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        server->faults().apply(QString::fromLatin1(c.method) + QStringLiteral("=garbage"));
        auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1003"));
        show(detail);
        ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
        ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }));
        const QString likes = detail->commentLabel()->text();
        const QString follows = detail->attentionLabel()->text();
        ASSERT_TRUE(ui::user::tap((detail->*c.button)()));
        ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        EXPECT_EQ(alertsOnScreen(), (QStringList{c.alert}));
        EXPECT_FALSE(detail->loadingView() && detail->loadingView()->isVisible());
        EXPECT_EQ(detail->commentLabel()->text(), likes);
        EXPECT_EQ(detail->attentionLabel()->text(), follows);
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        server->faults().clearAll();
    }
}

TRVShopListOutputUIData listAnswer(const QString& status, const QString& message = {})
{
    TRVShopListOutputUIData answer;
    answer.setStatus(status);
    if (!message.isEmpty())
        answer.setMessage(message);
    return answer;
}

// Refusals keep the pins; "0" and "2" say the server's words, an empty
// status (a failed exchange) says nothing; an empty list clears the pins
// but keeps the card.
TEST_F(ShopScreensTest, ListAnswersThatBringNoPointsKeepTheCard)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    locateAt(map, kZhangjiang, QStringLiteral("021"));
    const struct
    {
        const char* name;
        QString status;
        QStringList alerts;
    } refusals[] = {
        {"refused", QStringLiteral("0"), {QStringLiteral("|暂无服务")}},
        {"refused too", QStringLiteral("2"), {QStringLiteral("|暂无服务")}},
        {"failed exchange", QString(), {}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        map->registDataControllerListener();
        const TRVShopListOutputUIData answer = listAnswer(r.status, QStringLiteral("暂无服务"));
        answer.setTicket(map->answerTickets().hold(TRVAnswerTicket(9001))); // the answer to its own request
        map->TRVDataController_GetShopListDidFinished(&answer);
        ui::user::settle();
        EXPECT_EQ(alertsOnScreen(), r.alerts);
        EXPECT_EQ(map->mapView()->annotations().size(), 2) << "the pins stay";
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            choice->dismissWithClickedButtonIndex(0, false);
        ui::user::settle();
    }
    const TRVShopListOutputUIData empty = listAnswer(QStringLiteral("1"));
    empty.setTicket(map->answerTickets().hold(TRVAnswerTicket(9002)));
    map->TRVDataController_GetShopListDidFinished(&empty);
    ui::user::settle();
    EXPECT_TRUE(map->mapView()->annotations().isEmpty());
    EXPECT_EQ(map->shopInfoHeight(), TRVShopMapViewController::CardHeight);
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东张江服务点")) << "the card keeps its point";
}

} // namespace

namespace {

// The nearby list shows what the map handed it; its route buttons open the
// single-point map only for an opener that follows routes.
TEST_F(ShopScreensTest, TheNearbyListOpensRoutesOnlyForAnOpenerThatDrawsThem)
{
    TRVShopSummaryItemOutputUIData shop;
    shop.setStoreID(QStringLiteral("S1002"));
    shop.setStoreName(QStringLiteral("浦东世纪公园便利店"));
    shop.setLatitude(QStringLiteral("31.2165"));
    shop.setLongitude(QStringLiteral("121.5513"));
    shop.setDistance(QStringLiteral("3981"));
    TRVShopMapViewController opener;
    const struct
    {
        const char* name;
        QList<TRVShopSummaryItemOutputUIData> shops;
        TRVShopNearDelegate* delegate;
        bool emptyView;
        bool routeOpens;
    } cases[] = {
        {"nothing near", {}, &opener, true, false},
        {"no route follower", {shop}, nullptr, false, false},
        {"the map", {shop}, &opener, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = new TRVShopNearViewController;
        list->setAryShops(c.shops);
        list->setDelegate(c.delegate);
        show(list);
        EXPECT_EQ(list->backgroudView()->isVisible(), c.emptyView);
        ASSERT_EQ(list->tableview()->numberOfRows(0), c.shops.size());
        if (c.shops.isEmpty())
            continue;
        auto* row = qobject_cast<TRVShopListTableViewCell*>(list->tableview()->cellForRow({0, 0}));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->distanceLabel()->text(), QStringLiteral("4.0km"));
        ASSERT_TRUE(ui::user::tap(row->gotoButton()));
        advance(TRVPageUtility::DelayMs);
        auto* map = qobject_cast<TRVShopDetailsMapViewController*>(navigation->topViewController());
        EXPECT_EQ(map != nullptr, c.routeOpens);
        if (map) {
            ASSERT_TRUE(map->storeDetail());
            EXPECT_EQ(map->storeDetail()->storeName(), QStringLiteral("浦东世纪公园便利店"));
            EXPECT_TRUE(map->bShowGotoShop());
            ASSERT_EQ(map->mapView()->annotations().size(), 1);
            EXPECT_EQ(map->mapView()->annotations().first()->coordinate.latitude, static_cast<double>(31.2165f));
        }
    }
}

} // namespace

namespace {

// Two details open at once, the lower one's answer still on its way when the
// upper one's comes: each shows its own point.
TEST_F(ShopScreensTest, ADetailShowsOnlyItsOwnPointsAnswer)
{
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.detail=hold")));
    auto* lower = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(lower);
    ASSERT_TRUE(waitFor([this] { return server->heldReplies() == 1; }));
    server->faults().clearAll();
    auto* upper = new TRVShopDetailsViewController(QStringLiteral("S1002"));
    navigation->pushViewController(upper, false);
    ASSERT_TRUE(waitFor([upper] { return upper->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_EQ(upper->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
    EXPECT_FALSE(lower->storeDetail().has_value()) << "another point's detail";
    EXPECT_TRUE(lower->shopNameLabel()->text().isEmpty());
    EXPECT_TRUE(lower->loadingView() && lower->loadingView()->isVisibleTo(lower->view()));

    server->releaseHeld();
    ASSERT_TRUE(waitFor([lower] { return lower->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_EQ(lower->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    EXPECT_EQ(upper->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
}

// A detail that could not be loaded has no place to show: its map and route
// buttons wait for one.
TEST_F(ShopScreensTest, TheMapAndRouteButtonsWaitForAKnownPoint)
{
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.detail=close")));
    auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(detail);
    ASSERT_TRUE(waitFor([detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); }));
    server->faults().clearAll();
    ASSERT_FALSE(detail->storeDetail().has_value());
    EXPECT_FALSE(detail->routeButton()->isEnabled());
    auto* mapButton = navigation->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"));
    ASSERT_NE(mapButton, nullptr);
    EXPECT_FALSE(mapButton->isEnabled());
    ui::user::tap(detail->routeButton());
    ui::user::tap(mapButton);
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(navigation->topViewController(), detail) << "no route to (0, 0)";
    save("shop-detail-failed");

    // Loaded again, the point is known and both buttons show it.
    detail->searchStore();
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_TRUE(detail->routeButton()->isEnabled());
    EXPECT_TRUE(mapButton->isEnabled());
    ASSERT_TRUE(ui::user::tap(detail->routeButton()));
    advance(TRVPageUtility::DelayMs);
    auto* map = qobject_cast<TRVShopDetailsMapViewController*>(navigation->topViewController());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->storeDetail());
    EXPECT_EQ(map->storeDetail()->storeID(), QStringLiteral("S1001"));
}

// The page scrolls; pulled down, the header picture grows around its centre.
TEST_F(ShopScreensTest, PullingTheDetailDownStretchesItsHeader)
{
    auto* detail = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    show(detail);
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    ui::ScrollView* page = detail->scrollView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(detail->headerFrame(), QRect(0, 0, 320, 80));
    EXPECT_EQ(detail->shopImageView()->geometry(), QRect(0, 0, 320, 80));

    const struct
    {
        int offset;
        QRect header; // in the page's coordinates
    } cases[] = {
        {-40, QRect(-160, -40, 640, 160)},
        {-10, QRect(-40, -10, 400, 100)},
        {0, QRect(0, 0, 320, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        page->setContentOffset(QPointF(0, c.offset));
        ui::user::settle();
        EXPECT_EQ(detail->headerFrame(), c.header);
        EXPECT_EQ(detail->shopImageView()->geometry(), c.header.translated(0, -c.offset)) << "on screen";
    }

    // A person's pull: the header grows with the pull, its top at the page's top edge.
    const QPoint from(160, 200);
    ASSERT_TRUE(ui::user::drag(page, from, from + QPoint(0, 120)));
    const int pulled = -qRound(page->contentOffset().y());
    ASSERT_GT(pulled, 0);
    EXPECT_EQ(detail->headerFrame().height(), 2 * pulled + 80);
    EXPECT_EQ(detail->shopImageView()->y(), 0);
    save("shop-detail-pulled");
}

} // namespace

namespace {

// A place the geocoder cannot find is told; the searches made stay as the
// history, whose rows put a search back, go by a swipe or all at once.
TEST_F(ShopScreensTest, TheSearchTellsAPlaceNotFoundAndKeepsItsHistoryInHand)
{
    facade.facade.setUserLocationInfo(inPudong());
    auto* search = new TRVShopSearchViewController;
    show(search);
    ui::TableView* table = search->tableview();
    for (const char* text : {"张江", "世纪公园", "陆家嘴"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        while (!search->descTextField()->text().isEmpty())
            ui::user::pressKey(search->descTextField(), Qt::Key_Backspace);
        ui::user::type(search->descTextField(), QString::fromUtf8(text));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
        platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
        ASSERT_NE(maps, nullptr);
        ASSERT_TRUE(maps->answerGeocode({})) << "no place of that name";
        ui::user::settle();
        EXPECT_FALSE(search->loadingView() && search->loadingView()->isVisible());
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|没有找到这个地点，请检查地区和地址")}));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    }
    EXPECT_TRUE(server->requestLog().last(QStringLiteral("store.nearList")) == std::nullopt) << "nothing to search near";

    // The history, newest first: the text over its region.
    const auto rowTexts = [table] {
        QStringList shown;
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            ui::TableViewCell* cell = table->cellForRow({0, row});
            shown << (cell ? cell->textLabel()->text() + QLatin1Char('/') + cell->detailTextLabel()->text() : QString());
        }
        return shown;
    };
    const QString region = QStringLiteral("上海市 上海市 浦东新区");
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("陆家嘴/") + region, QStringLiteral("世纪公园/") + region,
                                       QStringLiteral("张江/") + region}));
    save("shop-search-history");

    // Choosing a row puts its text back.
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 2})));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("张江"));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("浦东新区"));

    // A swipe takes one row away.
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 1}), -120));
    ASSERT_TRUE(ui::user::tap(table->deleteConfirmationButton()));
    ui::user::settle();
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("陆家嘴/") + region, QStringLiteral("张江/") + region}));

    // The footer clears them all, once the user says so.
    ASSERT_NE(search->clearButton(), nullptr);
    ASSERT_TRUE(ui::user::tap(search->clearButton()));
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("提示|确定删除?")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    EXPECT_EQ(table->numberOfRows(0), 2);
    ASSERT_TRUE(ui::user::tap(search->clearButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_TRUE(TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList()).isEmpty());
}

// A search given up after its place took too long to find used to apply
// that place when it came at last, during the next search: the first
// keyword's points showed under the second.
TEST_F(ShopScreensTest, APlaceFoundTooLateForItsSearchIsNotSearchedNear)
{
    facade.facade.setUserLocationInfo(inPudong());
    auto* search = new TRVShopSearchViewController;
    show(search);
    const auto searchFor = [&](const char* keyword) {
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        while (!search->descTextField()->text().isEmpty())
            ui::user::pressKey(search->descTextField(), Qt::Key_Backspace);
        ui::user::type(search->descTextField(), QString::fromUtf8(keyword));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ui::user::settle();
    };
    platform::Geocode zhangjiang;
    zhangjiang.location = {31.2035f, 121.5903f};
    platform::Geocode centuryPark;
    centuryPark.location = {31.2196f, 121.5511f};

    ASSERT_NO_FATAL_FAILURE(searchFor("张江"));
    advance(TRVShopSearchViewController::GeocodeTimeoutMs);
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|地址解析失败，请稍后再试")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    ASSERT_NO_FATAL_FAILURE(searchFor("世纪公园"));
    platform::fakes::FakeMapSearch* maps = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(maps, nullptr);
    ASSERT_EQ(maps->geocodeRequests().size(), 2);

    ASSERT_TRUE(maps->answerGeocodeAt(0, {{zhangjiang}})) << "the first search's place, at last";
    ui::user::settle();
    EXPECT_TRUE(maps->reGeocodeRequests().isEmpty()) << "nothing looked up near it";
    EXPECT_TRUE(search->loadingView() && search->loadingView()->isVisible()) << "the second search still runs";

    ASSERT_TRUE(maps->answerGeocodeAt(1, {{centuryPark}}));
    ui::user::settle();
    ASSERT_EQ(maps->reGeocodeRequests().size(), 1);
    EXPECT_EQ(maps->reGeocodeRequests().first().location, centuryPark.location);
    ASSERT_TRUE(maps->answerReGeocode(cityAnswer(QStringLiteral("021"))));
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value(QStringLiteral("latitude")).toString().left(5), QStringLiteral("31.21"));
    ui::user::settle();
    EXPECT_FALSE(search->loadingView()->isVisible());
}

// A remembered search of another district puts its keyword and district on
// screen, but the mainland searches on in the district chosen before; an entry
// without a district empties the field and asks for one.
TEST_F(ShopScreensTest, ATappedHistoryEntryShowsItsDistrictWithoutChangingWhereTheSearchIsMade)
{
    facade.facade.setUserLocationInfo(inPudong());
    TRVPersistentManager::getInstance().addShopSearchHistory(QStringLiteral("张江"));
    TRVPersistentManager::getInstance().addShopSearchHistory(QStringLiteral("北京市 北京市 海淀区$#$中关村"));
    auto* search = new TRVShopSearchViewController;
    show(search);
    const QString located = search->regionStr();
    ASSERT_EQ(located, QStringLiteral("上海市 上海市 浦东新区"));
    ui::TableView* table = search->tableview();
    ASSERT_EQ(table->numberOfRows(0), 2);

    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("中关村"));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("海淀区"));
    EXPECT_EQ(search->regionLabel()->textColor(), QColor(Qt::black));
    EXPECT_EQ(search->regionStr(), located);

    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 1})));
    EXPECT_TRUE(search->descTextField()->text().isEmpty());
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("选择地区"));
    EXPECT_EQ(search->regionStr(), located);
}

// Locating fails again and again while no position is known: the user is
// told once, in the region's words, and again only on the next visit.
TEST_F(ShopScreensTest, TheMapTellsOnceThatNoPositionIsKnown)
{
    auto* host = new TRVShopViewController;
    show(host);
    QObject owner;
    auto* map = new TRVShopMapViewController(&owner);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        navigation->pushViewController(map, false);
        ui::user::settle();
        for (int second = 0; second < 5; ++second) {
            kits.location.fail();
            advance(1000);
        }
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|暂时无法获取您的位置，请稍后再试")}));
        if (visit == 0)
            save("shop-map-no-position");
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        navigation->popViewController(false);
        ui::user::settle();
    }
}

// The arrow of a pin's callout opens that pin's point, as the card does.
TEST_F(ShopScreensTest, TheArrowOfAPinsCalloutOpensItsPoint)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    locateAt(map, kZhangjiang, QStringLiteral("021"));
    ASSERT_TRUE(ui::user::tapAnnotation(map->mapView()->viewForAnnotation(map->nearAnnotations()[1])));
    advance(ui::MapView::AnimationMs);
    auto* callout = map->mapView()->findChild<ui::MapCalloutBubble*>();
    ASSERT_NE(callout, nullptr);
    ASSERT_TRUE(callout->isVisible());
    EXPECT_EQ(callout->title(), QStringLiteral("浦东世纪公园便利店"));
    ASSERT_TRUE(callout->hasDisclosure());
    save("shop-map-callout");
    ASSERT_TRUE(ui::user::tap(callout, callout->disclosureRect().center()));
    advance(TRVPageUtility::DelayMs);
    auto* detail = qobject_cast<TRVShopDetailsViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->storeID(), QStringLiteral("S1002"));
}

} // namespace
