// The Hong Kong, Macau and Taiwan service-point screens against the stand-in
// server, with the location faked: the nearby list's pages, the map's markers
// and cover, the detail's requests and map, the search's district and
// geocoding, the self-pick-up choice.
#include "SelfPickupTestSupport.h"
#include "ShopTestSupport.h"
#include "AddressPickerTestSupport.h"
#include "LongestValues.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/LanxService/TRVServiceViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Common/Shop/TRVShopRules.h"
#include "UI/Common/Shop/TRVShopCellBase.h"

#include "Kits.h"
#include "UserDefaults.h"
#include "location/HttpWebGeocoder.h"
#include "location/LocalMapSearch.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Screen.h"
#include "controls/SegmentedControl.h"
#include "NotificationCenter.h"
#include "map/MapAnnotationView.h"
#include "testing/AnnotationTap.h"
#include "map/MapView.h"
#include "location/Gazetteer.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "testing/Snapshot.h"
#include "text/TextField.h"
#include "text/TextView.h"
#include "web/UrlOpener.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QTcpServer>

using namespace shop_testing;

namespace {

const platform::GeoCoordinate kMongKok{22.3193, 114.1694};

QStringList messagesOnScreen()
{
    QStringList shown;
    for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
        shown << choice->message();
    return shown;
}

class RegionalShopScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 2);
        facade.facade.setCountryCode(2);
        facade.facade.setUserLocationInfo(inMongKok());
        ui::UrlOpener::setShared(&opener);
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        window.reset();
        ui::user::settle();
        ui::UrlOpener::setShared(nullptr);
        platform::Kits::setWebGeocoder(&kits.webGeocoder);
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    // The member's self-pick-up choice for a Hong Kong waybill, once both its
    // followed and its proposed points show.
    void openTheChoice(TRVShopTransferViewController_HK** shown)
    {
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
        auto* choice = new TRVShopTransferViewController_HK;
        choice->setWaybillID(QStringLiteral("852000000001"));
        show(choice);
        ASSERT_TRUE(waitFor([choice] { return !choice->shops().isEmpty() && !choice->myShops().isEmpty(); }));
        ui::user::settle();
        *shown = choice;
    }
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    void show(TRVBaseViewController* root)
    {
        navigation = new TRVNavigationController(root);
        window->setRootViewController(navigation);
        ui::user::settle();
    }
    // The nearby list of the points around `where`, shown as the first screen.
    TRVShopNearViewController_HMT* showListAt(const platform::GeoCoordinate& where)
    {
        auto* list = new TRVShopNearViewController_HMT;
        list->setLatitude(where.latitude);
        list->setLongitude(where.longitude);
        show(list);
        return list;
    }
    // The list's map, opened by its bar button, once the user's fix at `where` is in.
    void openMapAt(TRVShopNearViewController_HMT* list, const platform::GeoCoordinate& where,
                   TRVShopMapViewController_HMT*& map)
    {
        advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
        ASSERT_TRUE(ui::user::tap(list->mapButton()));
        advance(TRVPageUtility::DelayMs);
        map = top<TRVShopMapViewController_HMT>();
        ASSERT_NE(map, nullptr);
        kits.location.deliver(where);
        ui::user::settle();
    }
    void push(TRVBaseViewController* screen)
    {
        TRVPageUtility::pushViewController(screen, navigation->topViewController(), false);
        advance(TRVPageUtility::DelayMs);
    }
    template <class Screen> Screen* top() const { return qobject_cast<Screen*>(navigation->topViewController()); }
    // Chooses a district of Hong Kong, Macau or Taiwan for `search` as an English
    // phone's region picker names it, tab, province, city and district. Use with
    // ASSERT_NO_FATAL_FAILURE.
    void chooseInEnglish(TRVShopSearchViewController_HMT* search, const platform::GazetteerPlace& place)
    {
        const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
        ASSERT_TRUE(ui::user::tap(search->regionButton()));
        advance(TRVPageUtility::DelayMs);
        auto* picker = top<TRVAddressPickerViewController>();
        ASSERT_TRUE(picker);
        ASSERT_TRUE(ui::user::tap(picker->regionSC(), picker->regionSC()->segmentRect(1).center()));
        ui::user::settle();
        const platform::GazetteerChain chain = gazetteer.chainOf(int(&place - gazetteer.places().constData()));
        for (const platform::GazetteerPlace* step : {chain.province, chain.city, chain.district})
            ASSERT_NO_FATAL_FAILURE(address_picker::tapPlace(picker, step->english.toUtf8().constData()));
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(top<TRVShopSearchViewController_HMT>(), search);
    }
    void save(const char* name) const
    {
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/hmt-") +
                                                      QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    bool idle() { return waitForAnswers(facade.service.httpQueue()); }
    // Another screen asks for the points near Mong Kok.
    void anotherScreenAsksForNearbyPoints()
    {
        TRVShopListInputUIData input;
        input.setPageNumber(QStringLiteral("1"));
        input.setPageSize(QStringLiteral("10"));
        input.setLatitude(QStringLiteral("22.3193"));
        input.setLongitude(QStringLiteral("114.1694"));
        TRVDataControllerManager::getInstance().getShopListByData(&input);
        ASSERT_TRUE(idle());
        ui::user::settle();
    }

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    ui::RecordingUrlOpener opener;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* navigation = nullptr;
};

// Another screen's list used to be appended; a failed page used to count as
// asked, so the pull after it skipped a page.
TEST_F(RegionalShopScreensTest, TheNearbyListTakesOnlyItsOwnPagesAndAFailedPageIsAskedAgain)
{
    auto* list = showListAt(kMongKok);
    ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 10; }));
    const auto first = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->params.value(QStringLiteral("latitude")).toString(), QStringLiteral("22.3193000"));
    EXPECT_EQ(first->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("852"));
    EXPECT_EQ(list->searchButton(), nullptr) << "the bar's buttons come a second later";
    advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
    ASSERT_NE(list->searchButton(), nullptr);
    EXPECT_TRUE(ui::user::isReachable(list->mapButton()));
    save("near-list");

    anotherScreenAsksForNearbyPoints();
    EXPECT_EQ(list->aryShops().size(), 10) << "not this list's answer";

    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.nearList=garbage")));
    list->reshingTable();
    ASSERT_TRUE(idle());
    ui::user::settle();
    EXPECT_EQ(list->aryShops().size(), 10);
    EXPECT_EQ(list->model().nextPage(), std::optional<int>(2)) << "the failed page is still to come";
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.nearList=none")));
    list->reshingTable();
    ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 12; }));
    EXPECT_EQ(server->requestLog().last(QStringLiteral("store.nearList"))->params.value(QStringLiteral("pageNo")).toString(),
              QStringLiteral("2"));
    EXPECT_FALSE(list->model().nextPage().has_value()) << "two pages in all";
}

// The list's wait for page 1 ended with a change of member (its answer is
// taken for no one then), but its full-screen loading view stayed up until a
// pull: every change of member, as the page loads, takes it away.
TEST_F(RegionalShopScreensTest, AChangeOfMemberWhilePageOneLoadsEndsTheLoadingView)
{
    struct Case
    {
        const char* name;
        QString before;     // the member stored as the list opens ("" for nobody)
        QString meanwhile;  // stored while page 1 loads ("" logs out)
    };
    const Case cases[] = {
        {"a login", QString(), QStringLiteral("100000021")},
        {"a logout (an expired login too)", QStringLiteral("100000021"), QString()},
        {"another member's login", QStringLiteral("100000021"), QStringLiteral("100000852")},
    };
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.logout();
        if (!c.before.isEmpty())
            store.setM_userID(c.before);
        server->faults().set(QStringLiteral("store.nearList"), devserver::Fault{devserver::Fault::Kind::Hold});
        auto* list = showListAt(kMongKok);
        ASSERT_TRUE(waitFor([this] { return server->heldReplies() == 1; }));
        ASSERT_TRUE(list->loadingView()->isVisible()) << "page 1 loads";

        if (c.meanwhile.isEmpty())
            store.logout();
        else
            store.setM_userID(c.meanwhile);
        ui::user::settle();
        EXPECT_FALSE(list->loadingView()->isVisible()) << "the wait for page 1 ended with the change";
        EXPECT_FALSE(list->model().waiting());

        server->faults().clearAll();
        server->releaseHeld();
        ASSERT_TRUE(idle());
        ui::user::settle();
        EXPECT_FALSE(list->loadingView()->isVisible());
        // A pull asks page 1 again and shows it.
        list->reshingTable();
        ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 10; }));
        EXPECT_FALSE(list->loadingView()->isVisible());
    }
}

TEST_F(RegionalShopScreensTest, TheMapMarksFiveOfTheHandedPointsAndItsCoverGoesOnceTheyArePlaced)
{
    auto* list = showListAt(kMongKok);
    ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 10; }));
    advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
    ASSERT_TRUE(ui::user::tap(list->mapButton()));
    advance(TRVPageUtility::DelayMs);
    auto* map = top<TRVShopMapViewController_HMT>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isCoverShown());
    EXPECT_FALSE(map->mapView()->compassButton()->isVisible());
    EXPECT_TRUE(map->mapView()->myLocationButton()->isVisible());
    EXPECT_TRUE(map->mapView()->settings().rotateGestures) << "until the map is on the user";
    EXPECT_FALSE(map->bottomView()->isVisible()) << "no point in the card yet";
    kits.location.deliver(kMongKok);
    ui::user::settle();
    EXPECT_TRUE(map->bottomView()->isVisible());
    EXPECT_EQ(map->mapView()->geometry().bottom() + 1, map->bottomView()->y()) << "the map makes room for the card";
    EXPECT_FALSE(map->isCoverShown()) << "the points are placed: nothing more is awaited";
    EXPECT_FALSE(map->mapView()->settings().rotateGestures);
    QStringList marks;
    for (const ui::MapAnnotationPtr& marker : map->mapView()->annotations())
        if (!marker->isUserLocation)
            marks << marker->userData.toString();
    EXPECT_EQ(marks, (QStringList{"0", "1", "2", "3", "4"}));
    ASSERT_TRUE(map->itemShowData());
    EXPECT_EQ(map->shopNameLabel()->text(), list->aryShops()[0].storeName().value_or(QString()));
    // The point's service icons fill the first places; a place without one is not shown empty.
    const auto services = TRVShopRules::serviceIcons(list->aryShops()[0].serviceDisplayTemplate()).size();
    ASSERT_GT(services, 0);
    for (int i = 0; i < map->shopContentImageViews().size(); ++i) {
        const ui::ImageView* icon = map->shopContentImageViews()[i];
        EXPECT_EQ(icon->isVisible(), i < services) << "icon place " << i;
        EXPECT_EQ(icon->image().isNull(), i >= services) << "icon place " << i;
    }
    advance(ui::MapView::AnimationMs);
    save("map");

    // A marker shows its point; the route needs the Google Maps application.
    ui::MapAnnotationView* third = nullptr;
    for (const ui::MapAnnotationPtr& marker : map->mapView()->annotations())
        if (!marker->isUserLocation && marker->userData.toString() == QLatin1String("2"))
            third = map->mapView()->viewForAnnotation(marker);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(ui::user::tapAnnotation(third));
    EXPECT_EQ(map->shopNameLabel()->text(), list->aryShops()[2].storeName().value_or(QString()));
    ASSERT_TRUE(ui::user::tap(map->searchShopButton()));
    EXPECT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("请安装google地图，开启步行导航")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    opener.setOpenableSchemes({QStringLiteral("comgooglemaps"), QStringLiteral("tel")});
    ASSERT_TRUE(ui::user::tap(map->searchShopButton()));
    ASSERT_EQ(opener.openedUrls().size(), 1);
    EXPECT_EQ(opener.openedUrls()[0].toString(QUrl::FullyDecoded),
              TRVShopViewController_HMT::walkingAddress(kMongKok.latitude, kMongKok.longitude,
                                                        *list->aryShops()[2].latitude(), *list->aryShops()[2].longitude()));
    // The panel, and a row of the list, open the detail that also takes a waybill.
    ASSERT_TRUE(ui::user::tap(map->detailButton()));
    advance(TRVPageUtility::DelayMs);
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->storeID(), list->aryShops()[2].storeID().value_or(QString()));
    EXPECT_FALSE(detail->bSelectShop());
    ASSERT_TRUE(idle());
    navigation->popToViewController(list, false);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 1})));
    advance(TRVPageUtility::DelayMs);
    detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->storeID(), list->aryShops()[1].storeID().value_or(QString()));
    ASSERT_TRUE(idle());
}

// Seen from Lion Rock, the points are kilometres away: the nearby list's row
// writes kilometres, while the map's card writes the server's metres as given.
TEST_F(RegionalShopScreensTest, TheMapCardWritesAFarPointInTheServersMetres)
{
    const platform::GeoCoordinate lionRock{22.352, 114.187};
    auto* list = showListAt(lionRock);
    ASSERT_TRUE(waitFor([list] { return !list->aryShops().isEmpty(); }));
    auto* row = qobject_cast<TRVShopCellBase*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    const QString rowDistance = row->distanceLabel()->text();
    ASSERT_TRUE(rowDistance.endsWith(QStringLiteral("km"))) << rowDistance.toStdString();
    TRVShopMapViewController_HMT* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMapAt(list, lionRock, map));
    ASSERT_EQ(map->shopNameLabel()->text(), list->aryShops()[0].storeName().value_or(QString()));
    EXPECT_EQ(map->distanceLabel()->text(), list->aryShops()[0].distance().value_or(QString()) + QStringLiteral("m"));
    advance(ui::MapView::AnimationMs);
}

// In Kaohsiung no point is near: the map shows no card, whose route and call
// would have no point to act on, and takes the card's room; it names where it is.
TEST_F(RegionalShopScreensTest, WithNoPointNearTheMapShowsNoEmptyCard)
{
    const platform::GeoCoordinate kaohsiung{22.6273, 120.3014};
    auto* list = showListAt(kaohsiung);
    ASSERT_TRUE(idle());
    ui::user::settle();
    ASSERT_TRUE(list->aryShops().isEmpty());
    TRVShopMapViewController_HMT* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMapAt(list, kaohsiung, map));
    advance(ui::MapView::AnimationMs);
    EXPECT_FALSE(map->isCoverShown());
    EXPECT_FALSE(map->itemShowData());
    EXPECT_FALSE(map->bottomView()->isVisible());
    EXPECT_FALSE(ui::user::isReachable(map->searchShopButton())) << TRVLocalizedString("到这里去").toStdString();
    EXPECT_FALSE(ui::user::isReachable(map->callButton())) << TRVLocalizedString("电话").toStdString();
    EXPECT_EQ(map->mapView()->height(), map->view()->height());
    const platform::GazetteerChain here = platform::Gazetteer::bundled().placeAt(
        map->mapView()->centerCoordinate().latitude, map->mapView()->centerCoordinate().longitude);
    ASSERT_NE(here.city, nullptr);
    EXPECT_EQ(here.city->name(), QStringLiteral("高雄市"));
    EXPECT_FALSE(map->mapView()->namesShown().isEmpty()) << "the ground names where the map is";
    save("map-no-point-near");
}

// A point without an id used to leave the cover up; the map button before the
// detail used to open an empty map; another point's detail used to be shown.
TEST_F(RegionalShopScreensTest, TheDetailShowsItsOwnPointAndItsMapWaitsForIt)
{
    auto* none = new TRVShopDetailsViewController_HMT(QString());
    show(none);
    EXPECT_FALSE(none->isCoverShown()) << "nothing is asked, nothing awaited";

    auto* detail = new TRVShopDetailsViewController_HMT(QStringLiteral("S2001"));
    show(detail);
    EXPECT_TRUE(detail->isCoverShown());
    ASSERT_TRUE(ui::user::tap(detail->mapButton())) << "before the detail is known";
    EXPECT_EQ(top<TRVShopDetailsViewController_HMT>(), detail);
    TRVShopDetailInputUIData other;
    other.setStoreID(QStringLiteral("S2003"));
    TRVDataControllerManager::getInstance().getShopDetailByData(&other); // another screen's point
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() != detail; }));
    advance(TRVPageUtility::DelayMs);
    auto* map = top<TRVShopDetailsMapViewController_HMT>();
    ASSERT_NE(map, nullptr) << "the map opens once the detail is known";
    ASSERT_TRUE(map->storeDetail());
    EXPECT_EQ(map->storeDetail()->storeID(), QStringLiteral("S2001"));
    EXPECT_NEAR(map->mapView()->centerCoordinate().latitude, 22.3193, 1e-4);
    EXPECT_TRUE(map->mapView()->compassButton()->isVisible());
    EXPECT_TRUE(ui::user::isReachable(map->mapView()->myLocationButton())) << "on the screen, not below it";
    ASSERT_EQ(map->mapView()->annotations().size(), 1);
    EXPECT_TRUE(map->mapView()->viewForAnnotation(map->mapView()->annotations().first())->image() ==
                ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
    EXPECT_TRUE(map->mapView()->annotations().first()->title.isEmpty()) << "a plain marker, no callout text";
    EXPECT_FALSE(map->mapView()->showsUserLocation()) << "the point alone, not the member's position";
    save("detail-map");
    navigation->popViewController(false);
    ui::user::settle();
    EXPECT_EQ(detail->shopNameLabel()->text(), QStringLiteral("旺角服務點"));
    EXPECT_FALSE(detail->isCoverShown());

    // Liking and following ask for a member, then change the counts.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    const QString liked = detail->commentLabel()->text();
    ASSERT_TRUE(ui::user::tap(detail->commentButton()));
    ASSERT_TRUE(waitFor([&] { return detail->commentLabel()->text() != liked; }));
    EXPECT_TRUE(detail->commentLabel()->text().startsWith(TRVLocalizedString("已赞")));
    const int likes = int(server->requestLog().requests().size());
    ASSERT_TRUE(ui::user::tap(detail->commentButton()));
    EXPECT_EQ(int(server->requestLog().requests().size()), likes) << "a like once";
    for (const char* type : {"0", "1"}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(ui::user::tap(detail->attentionButton()));
        ASSERT_TRUE(idle());
        ui::user::settle();
        EXPECT_EQ(server->requestLog().last(QStringLiteral("store.attention"))->params.value(QStringLiteral("type")).toString(),
                  QString::fromLatin1(type));
    }
    save("detail");
}

// A like or a follow the server refused, or whose exchange failed, used to
// leave the member with the old counts and no word of why.
TEST_F(RegionalShopScreensTest, ARefusedLikeOrFollowSaysWhyAndKeepsTheCounts)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    struct Case
    {
        const char* label;
        const char* point;
        const char* fault; // of the like and the follow
        ui::Button* (TRVShopDetailsViewController_HMT::*button)() const;
        QString message;
    };
    // The points a waybill can be redirected to have a detail, but keep no likes or follows.
    const Case cases[] = {
        {"like refused", "S001", "", &TRVShopDetailsViewController_HMT::commentButton, QStringLiteral("服務點不存在")},
        {"follow refused", "S001", "", &TRVShopDetailsViewController_HMT::attentionButton,
         QStringLiteral("服務點不存在")},
        {"like failed", "S2001", "garbage", &TRVShopDetailsViewController_HMT::commentButton,
         TRVLocalizedString("网络异常")},
        {"follow failed", "S2001", "garbage", &TRVShopDetailsViewController_HMT::attentionButton,
         TRVLocalizedString("网络异常")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* detail = new TRVShopDetailsViewController_HMT(QString::fromLatin1(c.point));
        show(detail);
        ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value() && !detail->isCoverShown(); }));
        const QString likes = detail->commentLabel()->text();
        const QString follows = detail->attentionLabel()->text();
        if (*c.fault) {
            ASSERT_TRUE(server->faults().apply(QStringLiteral("store.comment=") + QLatin1String(c.fault)));
            ASSERT_TRUE(server->faults().apply(QStringLiteral("store.attention=") + QLatin1String(c.fault)));
        }
        ASSERT_TRUE(ui::user::tap((detail->*c.button)()));
        EXPECT_TRUE(detail->isCoverShown()) << "waiting for the answer";
        ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        EXPECT_EQ(messagesOnScreen(), QStringList{c.message});
        EXPECT_FALSE(detail->isCoverShown());
        EXPECT_EQ(detail->commentLabel()->text(), likes);
        EXPECT_EQ(detail->attentionLabel()->text(), follows);
        if (c.button == &TRVShopDetailsViewController_HMT::commentButton && !*c.fault)
            save("detail-like-refused");
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        server->faults().clearAll();
        ASSERT_TRUE(idle());
    }
}

// The explanation of the address code used to be cut to two lines of Chinese
// whatever the region's words; cash payment alone used to be captioned.
TEST_F(RegionalShopScreensTest, TheDetailsExplanationIsAsHighAsItsWordsAndCashAloneGoesWithoutACaption)
{
    struct Captions
    {
        std::optional<QString> displayTemplate;
        QStringList captions;
    };
    const Captions table[] = {{QStringLiteral("001"), {QString()}},
                              {QStringLiteral("011"), {TRVLocalizedString("代收快件"), TRVLocalizedString("代收货款")}},
                              {QStringLiteral("110"), {TRVLocalizedString("寄件服务"), TRVLocalizedString("代收快件")}},
                              {QStringLiteral("000"), {}},
                              {std::nullopt, {}}};
    for (const Captions& c : table) {
        SCOPED_TRACE(c.displayTemplate.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(TRVShopDetailsViewController_HMT::serviceCaptions(c.displayTemplate), c.captions);
    }

    int heights[2] = {};
    const int countries[2] = {2, 4}; // Hong Kong's words, then the English of overseas
    for (int i = 0; i < 2; ++i) {
        facade.facade.setCountryCode(countries[i]);
        auto* detail = new TRVShopDetailsViewController_HMT(QStringLiteral("S2001"));
        show(detail);
        ASSERT_TRUE(waitFor([detail] { return !detail->isCoverShown(); }));
        ui::TextView* desc = detail->descTextView();
        heights[i] = desc->height();
        EXPECT_EQ(desc->height(), desc->heightForWidth(TRVShopDetailsViewController_HMT::DescWidth));
        EXPECT_GT(detail->serviceTimeLabel()->geometry().top(), desc->geometry().bottom()) << "nothing under it";
        ASSERT_TRUE(ui::user::drag(detail->contentScrollView(), QPoint(160, 380), QPoint(160, 60)));
        advance(1000);
        EXPECT_TRUE(ui::user::isReachable(detail->callButton()));
        if (i == 1)
            save("detail-english");
    }
    EXPECT_GT(heights[1], heights[0]) << "the English explanation takes more lines";
}

// After a history tap the next search used to send the district held before it.
TEST_F(RegionalShopScreensTest, TheSearchSendsTheDistrictOfATappedHistoryEntryAndFindsPointsByKeyword)
{
    TRVPersistentManager::getInstance().addShopSearchHistory(QStringLiteral("澳門 澳門半島$#$新馬路"));
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("油尖旺區"));
    EXPECT_EQ(search->regionStr(), QStringLiteral("香港 九龍 油尖旺區"));
    ASSERT_EQ(search->tableview()->numberOfRows(0), 1);
    ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 0})));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("澳門半島"));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("新馬路"));
    EXPECT_EQ(search->regionStr(), QStringLiteral("澳門 澳門半島"));

    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ASSERT_EQ(kits.webGeocoder.queries(), QStringList{QStringLiteral("澳門+澳門半島+新馬路+")})
        << "the district of the entry, then its keyword";
    ASSERT_TRUE(kits.webGeocoder.respond({22.1935, 113.5410}));
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    EXPECT_EQ(search->aryShops()[0].storeID(), QStringLiteral("M3001")) << "found near the Macau point";
    EXPECT_EQ(search->arySearchHistory().value(0), QStringLiteral("澳門 澳門半島$#$新馬路"));
    save("search-results");

    anotherScreenAsksForNearbyPoints();
    EXPECT_EQ(search->aryShops()[0].storeID(), QStringLiteral("M3001")) << "another screen's answer";
}

// A search the member made with an entry of the book, tapped back from the
// history, puts the entry's district in force (Hong Kong searches where the
// entry was): that district is the member's as much as the street. When the
// member changes, both leave the screen, and the next member's "搜索" asks for
// a district: nothing of the member who left is looked up.
TEST_F(RegionalShopScreensTest, ADistrictOfTheMembersSearchTappedBackLeavesWithTheMember)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    store.setM_userID(QStringLiteral("100000852"));
    const QString membersSearch = QStringLiteral("澳門 澳門半島$#$新馬路");
    store.addMembersShopSearchHistory(membersSearch);
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    ASSERT_EQ(search->tableview()->numberOfRows(0), 1);
    ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 0})));
    ASSERT_EQ(search->regionLabel()->text(), QStringLiteral("澳門半島"));
    ASSERT_EQ(search->regionStr(), QStringLiteral("澳門 澳門半島")) << "the search is made in the entry's district";

    store.logout();
    store.setM_userID(QStringLiteral("100000853"));
    ui::user::settle();
    EXPECT_EQ(search->descTextField()->text(), QString());
    EXPECT_EQ(search->regionLabel()->text(), TRVLocalizedString("选择地区"));
    EXPECT_EQ(search->regionStr(), QString());
    EXPECT_FALSE(search->arySearchHistory().contains(membersSearch)) << "the member's search left with the member";

    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    EXPECT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("地区必填")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    EXPECT_TRUE(kits.webGeocoder.queries().isEmpty()) << "nothing of the member who left is looked up";
    store.logout();
}

// The search's "地区必填" belongs to the search: it goes, unanswered, the
// moment the search leaves, popped or with the window's root replaced under
// it, and not a moment later when the screen is destroyed.
TEST_F(RegionalShopScreensTest, TheSearchsAlertLeavesWithTheSearch)
{
    struct Case
    {
        const char* how;
        bool rootReplaced; // else popped
    };
    const Case cases[] = {{"popped", false}, {"its root replaced", true}};
    facade.facade.setUserLocationInfo(TRVUserLocationInfo()); // not located
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        show(new TRVBaseViewController);
        QPointer<TRVShopSearchViewController_HMT> search = new TRVShopSearchViewController_HMT;
        push(search);
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ASSERT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("地区必填")});
        if (c.rootReplaced)
            window->setRootViewController(new TRVNavigationController(new TRVBaseViewController));
        else
            navigation->popViewController(false);
        EXPECT_TRUE(messagesOnScreen().isEmpty()) << "gone with the search at once";
        EXPECT_TRUE(window->overlays().isEmpty());
        ui::user::settle();
        EXPECT_TRUE(window->overlays().isEmpty());
        window->setRootViewController(nullptr);
        ui::user::settle();
    }
}

// What the phone's located fix at a WGS-84 point makes of it, as the map search answers it.
TRVUserLocationInfo locatedAt(double latitude, double longitude)
{
    platform::ReGeocodeSearchRequest request;
    request.location = {static_cast<float>(latitude), static_cast<float>(longitude)};
    const platform::AddressComponent place =
        platform::LocalMapSearch::reGeocode(request).regeocode->addressComponent.value_or(platform::AddressComponent());
    TRVUserLocationInfo here;
    here.setProvince(place.province);
    here.setCity(place.city);
    here.setDistrict(place.district);
    here.setCitycode(place.citycode);
    here.setGLatitude(latitude);
    here.setGLongitude(longitude);
    return here;
}

// Standing in Taipa the district box showed "嘉模堂區（…▾", in Coloane village
// "聖方濟各堂…▾": cut to a width of 74 at a size of 11 at the least, it did not
// say which district the search would use.
TEST_F(RegionalShopScreensTest, TheSearchShowsTheWholeDistrictTheUserStandsIn)
{
    const struct
    {
        const char* where;
        double latitude;
        double longitude;
        const char* district;
    } cases[] = {
        {"Taipa", 22.157, 113.556, "嘉模堂區（氹仔）"},
        {"Coloane village", 22.1176, 113.5503, "聖方濟各堂區（路環）"},
        {"Mong Kok", 22.3193, 114.1694, "油尖旺區"},
        // Across the water from Macau, on the mainland: the located district in the
        // screen's traditional characters, as every other text of the screen.
        {"Hengqin", 22.1290, 113.5450, "香洲區"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        facade.facade.setUserLocationInfo(locatedAt(c.latitude, c.longitude));
        auto* search = new TRVShopSearchViewController_HMT;
        show(search);
        EXPECT_EQ(search->regionLabel()->text(), QString::fromUtf8(c.district));
        EXPECT_EQ(labelTextCut(search->regionLabel()), QString()) << search->regionLabel()->shownLines().join(u'/').toStdString();
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        save("search-district");
    }
}

// The longest district names of Hong Kong, Macau and Taiwan, in traditional
// characters where the user stands, and in English as an English phone's
// region picker gives them, read whole in the district box.
TEST_F(RegionalShopScreensTest, TheSearchShowsTheLongestDistrictsWhole)
{
    using longest_values::Region;
    using longest_values::Script;
    for (const Script script : {Script::Traditional, Script::English}) {
        const platform::GazetteerPlace& place =
            longest_values::longestPlace(Region::HMT, platform::GazetteerPlace::District, script);
        SCOPED_TRACE(longest_values::nameIn(place, script).toStdString());
        // Where the user stands in it, or chosen there.
        facade.facade.setUserLocationInfo(locatedAt(place.latitude, place.longitude));
        auto* search = new TRVShopSearchViewController_HMT;
        show(search);
        if (script == Script::English) {
            platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("en")});
            ASSERT_NO_FATAL_FAILURE(chooseInEnglish(search, place));
        }
        EXPECT_EQ(search->regionLabel()->text(), longest_values::nameIn(place, script));
        EXPECT_EQ(labelTextCut(search->regionLabel()), QString()) << search->regionLabel()->shownLines().join(u'/').toStdString();
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        save("search-longest-district");
    }
}

// "Central and Western" took three lines of the district box on an English
// phone, its first 3 px under the navigation bar: the district's lines keep
// the clearance of a text from the box's top and foot, two lines at the most,
// in a smaller size or a wider box where they need it.
TEST_F(RegionalShopScreensTest, TheDistrictBoxKeepsItsLinesClearOfTheBar)
{
    using longest_values::Region;
    using longest_values::Script;
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const platform::GazetteerPlace& longest =
        longest_values::longestPlace(Region::HMT, platform::GazetteerPlace::District, Script::English);
    const platform::GazetteerPlace* centralAndWestern = nullptr;
    for (const platform::GazetteerPlace& place : gazetteer.places()) {
        if (place.level == platform::GazetteerPlace::District && place.english == QLatin1String("Central and Western"))
            centralAndWestern = &place;
    }
    ASSERT_NE(centralAndWestern, nullptr);
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("en")});
    for (const platform::GazetteerPlace* place : {centralAndWestern, &longest}) {
        SCOPED_TRACE(place->english.toStdString());
        auto* search = new TRVShopSearchViewController_HMT;
        show(search);
        ASSERT_NO_FATAL_FAILURE(chooseInEnglish(search, *place));

        const ui::Label* district = search->regionLabel();
        EXPECT_EQ(district->text(), place->english);
        EXPECT_EQ(labelTextCut(district), QString()) << district->shownLines().join(u'/').toStdString();
        // The box is the search line's height under the bar; its lines stand centred in the label.
        const QWidget* line = search->regionButton()->parentWidget();
        const int lines = qRound(district->heightForWidth(district->width()) / QFontMetricsF(district->font()).height());
        const int textHeight = district->heightForWidth(district->width());
        const int top = district->mapTo(line, QPoint(0, 0)).y() + (district->height() - textHeight) / 2;
        EXPECT_LE(lines, 2) << district->shownLines().join(u'/').toStdString();
        EXPECT_GE(top, ui::Screen::textClearance) << "the first line under the bar";
        EXPECT_LE(top + textHeight, line->height() - ui::Screen::textClearance) << "the last above the line's foot";
        save("search-district-english");
    }
}

// A search still running when the member stepped away from the screen used
// to apply what it brought at last (its place, or its points) to the search
// made on the return: the first keyword's points showed under the second.
TEST_F(RegionalShopScreensTest, OnlyTheLatestSearchShowsItsPoints)
{
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    const platform::GeoCoordinate senadoSquare{22.1935, 113.5410};
    const auto searchFor = [search](const QString& keyword) {
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        while (!search->descTextField()->text().isEmpty())
            ui::user::pressKey(search->descTextField(), Qt::Key_Backspace);
        ui::user::type(search->descTextField(), keyword);
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    };
    // Another screen over the search (one a message opens, say), then back:
    // the search's wait ends as it goes out of sight.
    const auto stepAwayAndBack = [this, search] {
        push(new TRVServiceViewController_HMT);
        navigation->popViewController(false);
        ui::user::settle();
        ASSERT_EQ(top<TRVShopSearchViewController_HMT>(), search);
    };
    const auto nearListsAsked = [this] {
        int asked = 0;
        for (const devserver::ReceivedRequest& request : server->requestLog().requests())
            asked += request.method == QLatin1String("store.nearList");
        return asked;
    };

    // The first search's place comes during the second search.
    ASSERT_NO_FATAL_FAILURE(searchFor(QStringLiteral("旺角")));
    ASSERT_NO_FATAL_FAILURE(stepAwayAndBack());
    ASSERT_NO_FATAL_FAILURE(searchFor(QStringLiteral("新馬路")));
    ASSERT_EQ(kits.webGeocoder.pendingCount(), 2);
    ASSERT_TRUE(kits.webGeocoder.respond(kMongKok)); // the oldest: the first search's
    ASSERT_TRUE(idle());
    ui::user::settle();
    EXPECT_EQ(nearListsAsked(), 0) << "nothing asked near the first search's place";
    EXPECT_TRUE(search->loadingView()->isVisible()) << "the second search still runs";
    ASSERT_TRUE(kits.webGeocoder.respond(senadoSquare));
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    EXPECT_EQ(search->aryShops()[0].storeID(), QStringLiteral("M3001"));
    EXPECT_FALSE(search->loadingView()->isVisible());

    // The first search's points come during the second search.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.nearList=hold")));
    ASSERT_NO_FATAL_FAILURE(searchFor(QStringLiteral("旺角")));
    ASSERT_TRUE(kits.webGeocoder.respond(kMongKok));
    ASSERT_TRUE(waitFor([&] { return nearListsAsked() == 2; }));
    ASSERT_NO_FATAL_FAILURE(stepAwayAndBack());
    ASSERT_NO_FATAL_FAILURE(searchFor(QStringLiteral("新馬路")));
    server->faults().clearAll();
    server->releaseHeld();
    ASSERT_TRUE(idle());
    ui::user::settle();
    EXPECT_EQ(search->aryShops()[0].storeID(), QStringLiteral("M3001")) << "no Mong Kok point shown";
    EXPECT_TRUE(search->loadingView()->isVisible());
    ASSERT_TRUE(kits.webGeocoder.respond(senadoSquare));
    ASSERT_TRUE(waitFor([&] { return nearListsAsked() == 3 && !search->loadingView()->isVisible(); }));
    EXPECT_EQ(search->aryShops()[0].storeID(), QStringLiteral("M3001"));
    EXPECT_EQ(search->descTextField()->text(), QStringLiteral("新馬路"));
    save("search-latest");
}

TEST_F(RegionalShopScreensTest, TheSearchFilterWithoutAPlaceAndTheAddressBookForMembersOnly)
{
    facade.facade.setUserLocationInfo(TRVUserLocationInfo()); // not located
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    EXPECT_EQ(search->regionLabel()->text(), TRVLocalizedString("选择地区"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    EXPECT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("地区必填")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    EXPECT_TRUE(kits.webGeocoder.queries().isEmpty()) << "nothing looked up";

    // The two store-type rows make one choice; the service row keeps it.
    ASSERT_TRUE(ui::user::tap(search->typeButton()));
    ASSERT_TRUE(search->selectedView()->isVisible());
    struct Step
    {
        ui::SegmentedControl* row;
        int segment;
        int storeType;
        int serviceType;
    };
    const Step steps[] = {{search->selectedShopTypeBSegment(), 1, 4, 0},
                          {search->selectedShopKindSegment(), 2, 4, 2},
                          {search->selecteShopTypeASegment(), 2, 2, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.storeType);
        ASSERT_TRUE(ui::user::tap(step.row, step.row->segmentRect(step.segment).center()));
        EXPECT_EQ(search->storeType(), step.storeType);
        EXPECT_EQ(search->serviceContent(), step.serviceType);
    }
    EXPECT_EQ(search->selectedShopTypeBSegment()->selectedIndex(), -1) << "the other row cleared";
    EXPECT_EQ(search->selectedTypeLabel()->text(),
              TRVLocalizedString("个体店") + QStringLiteral("/") + TRVLocalizedString("自取服务"));
    save("search-filter");
    ASSERT_TRUE(ui::user::tap(search->selectedSureTypeButton()));
    EXPECT_FALSE(search->selectedView()->isVisible());

    // The address book is for members: a guest is asked to log in.
    int loginAsked = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, QStringLiteral("TRVLoginViewControllerTransferNotification"),
        [&](const platform::Notification&) { ++loginAsked; });
    ASSERT_TRUE(ui::user::tap(search->addressBookButton()));
    EXPECT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("会员享有更多特权，赶紧加入吧！")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("立即登录")));
    EXPECT_EQ(loginAsked, 1);
    EXPECT_EQ(top<TRVShopSearchViewController_HMT>(), search);
}

// The server does not filter by the panel's service, so the list used to show
// 太子寄件站 (sending only) under "全部/自取服務". Every row shown now offers the
// service the summary names, and the whole answer comes back with "全部".
TEST_F(RegionalShopScreensTest, TheSearchListShowsOnlyPointsOfferingTheChosenService)
{
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ASSERT_TRUE(kits.webGeocoder.respond({22.3193, 114.1694}));
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    ui::user::settle();
    const auto shownRows = [search] {
        QList<TRVShopItemOutputUIData> rows;
        ui::TableView* table = search->tableview();
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Middle);
            ui::user::settle();
            auto* cell = qobject_cast<TRVShopCellBase*>(table->cellForRow({0, row}));
            if (cell)
                rows << cell->dataShopinfo();
        }
        return rows;
    };
    const QList<TRVShopItemOutputUIData> all = shownRows();
    const auto services = [](const QList<TRVShopItemOutputUIData>& rows) {
        QStringList codes;
        for (const auto& row : rows)
            codes << row.serviceContent().value_or(QString());
        return codes;
    };
    ASSERT_TRUE(services(all).contains(QStringLiteral("1"))) << "太子寄件站 is near Mong Kok";
    ASSERT_TRUE(services(all).contains(QStringLiteral("2")));

    struct Case
    {
        int segment;
        const char* service;
        QStringList offered; // the point codes that offer it
    };
    const Case cases[] = {
        {2, "自取服务", {"2", "3"}},
        {1, "寄件服务", {"1", "3"}},
        {3, "寄取服务", {"3"}},
        {0, "全部", {"1", "2", "3"}},
    };
    ASSERT_TRUE(ui::user::tap(search->typeButton()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        ui::SegmentedControl* kind = search->selectedShopKindSegment();
        ASSERT_TRUE(ui::user::tap(kind, kind->segmentRect(c.segment).center()));
        EXPECT_EQ(search->selectedTypeLabel()->text(),
                  TRVLocalizedString("全部") + QStringLiteral("/") + TRVLocalizedString(c.service));
        const QList<TRVShopItemOutputUIData> rows = shownRows();
        ASSERT_FALSE(rows.isEmpty());
        for (const QString& code : services(rows))
            EXPECT_TRUE(c.offered.contains(code)) << "a point with services " << code.toStdString();
        int expected = 0;
        for (const QString& code : services(all))
            expected += c.offered.contains(code) ? 1 : 0;
        EXPECT_EQ(rows.size(), expected) << "every point of the answer that offers it";
        EXPECT_FALSE(search->backgroudView()->isVisible());
    }
    ASSERT_TRUE(ui::user::tap(search->selectedSureTypeButton()));
    EXPECT_EQ(shownRows().size(), all.size());
}

// A search that found nothing used to list the history again, as if nothing
// had been asked; the keyword box waited for a tap though a district was there.
TEST_F(RegionalShopScreensTest, ASearchSaysWhenItFindsNothingAndTheKeywordIsReadyWhenADistrictIs)
{
    TRVPersistentManager::getInstance().addShopSearchHistory(QStringLiteral("澳門 澳門半島$#$新馬路"));
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    ASSERT_TRUE(ui::user::hasKeyboard(search->descTextField())) << "a located district: the keyword is next";
    ui::user::type(search->descTextField(), QStringLiteral("旺角"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ASSERT_TRUE(kits.webGeocoder.respond(kMongKok));
    ASSERT_TRUE(waitFor([search] { return search->aryShops().size() == 10; }));
    EXPECT_FALSE(search->backgroudView()->isVisible());

    // Scrolling the points puts the keyboard away.
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ASSERT_TRUE(ui::user::drag(search->tableview(), QPoint(160, 300), QPoint(160, 100)));
    ui::user::settle();
    EXPECT_FALSE(ui::user::hasKeyboard(search->descTextField()));

    // Back from a point's detail, the keyword box has the keyboard again.
    ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 3})));
    advance(TRVPageUtility::DelayMs);
    ASSERT_NE(top<TRVShopDetailsViewController>(), nullptr) << "the detail that also takes a waybill";
    ASSERT_TRUE(idle());
    navigation->popViewController(false);
    ui::user::settle();
    EXPECT_TRUE(ui::user::hasKeyboard(search->descTextField()));

    struct Case
    {
        const char* label;
        const char* fault;
        platform::GeoCoordinate place;
    };
    const Case cases[] = {{"a list that cannot be read", "store.nearList=garbage", kMongKok},
                          {"nothing near the place", "store.nearList=none", {0.5, -30.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(server->faults().apply(QString::fromLatin1(c.fault)));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ASSERT_TRUE(kits.webGeocoder.respond(c.place));
        ASSERT_TRUE(waitFor([search] { return search->aryShops().isEmpty(); }));
        ui::user::settle();
        EXPECT_TRUE(ui::user::isReachable(search->backgroudView()));
        bool said = false;
        for (const ui::Label* label : search->backgroudView()->findChildren<ui::Label*>())
            said = said || label->text() == TRVLocalizedString("暂无附近服务点信息");
        EXPECT_TRUE(said);
        EXPECT_TRUE(messagesOnScreen().isEmpty());
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        // The list of the next case comes first, so that its emptying shows.
        ASSERT_TRUE(server->faults().apply(QStringLiteral("store.nearList=none")));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        ASSERT_TRUE(kits.webGeocoder.respond(kMongKok));
        ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
    }
    ASSERT_TRUE(server->faults().apply(QStringLiteral("store.nearList=none")));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ASSERT_TRUE(kits.webGeocoder.respond({0.5, -30.0}));
    ASSERT_TRUE(waitFor([search] { return search->aryShops().isEmpty(); }));
    ui::user::settle();
    save("search-nothing-found");
}

// Located without a city or district: the province alone is searched, under
// an empty label; with no city code the list is not asked for.
TEST_F(RegionalShopScreensTest, ASearchWithoutACityCodeAsksNothingAndAProvinceAloneShowsNoDistrict)
{
    TRVUserLocationInfo here;
    here.setProvince(QStringLiteral("香港"));
    facade.facade.setUserLocationInfo(here);
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    EXPECT_EQ(search->regionLabel()->text(), QString());
    EXPECT_EQ(search->regionStr(), QStringLiteral("香港"));
    ASSERT_TRUE(ui::user::hasKeyboard(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("旺角"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    EXPECT_EQ(kits.webGeocoder.queries(), QStringList{QStringLiteral("香港+旺角+")});
    ASSERT_TRUE(kits.webGeocoder.respond(kMongKok));
    ui::user::settle();
    EXPECT_FALSE(search->loadingView()->isVisible());
    ASSERT_TRUE(idle());
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("store.nearList")).has_value()) << "nothing asked";
}

// The geocoding service that never answers ends the wait at its time-out.
TEST_F(RegionalShopScreensTest, AGeocodingThatNeverAnswersEndsTheWait)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    platform::HttpWebGeocoder geocoder(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())));
    geocoder.setTimeoutMs(300);
    platform::Kits::setWebGeocoder(&geocoder);
    auto* search = new TRVShopSearchViewController_HMT;
    show(search);
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("旺角"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    EXPECT_TRUE(search->loadingView()->isVisible());
    advance(300);
    EXPECT_TRUE(testing_support::waitUntil([search] {
        ui::user::settle();
        return !search->loadingView()->isVisible();
    }));
    EXPECT_TRUE(search->aryShops().isEmpty());
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("store.nearList")).has_value()) << "nothing asked";
}

// Standing at the followed Yau Ma Tei point, the member sees it at one
// distance in both lists of the choice: under the followed points and under
// the points nearby.
TEST_F(RegionalShopScreensTest, TheChoiceShowsAFollowedPointAtTheSameDistanceInBothLists)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    TRVUserLocationInfo here = inMongKok();
    here.setGLatitude(22.3128);
    here.setGLongitude(114.1707);
    facade.facade.setUserLocationInfo(here);
    auto* choice = new TRVShopTransferViewController_HK;
    choice->setWaybillID(QStringLiteral("852000000001"));
    show(choice);
    ASSERT_TRUE(waitFor([choice] { return !choice->shops().isEmpty() && !choice->myShops().isEmpty(); }));
    ui::user::settle();
    const auto distanceShown = [choice](int section, const QString& id) -> QString {
        const QList<TRVShopItemOutputUIData>& shops = section == 0 ? choice->myShops() : choice->shops();
        for (int row = 0; row < shops.size(); ++row) {
            if (shops[row].storeID() != id)
                continue;
            choice->tableView()->scrollToRow({section, row}, ui::TableView::ScrollPosition::Middle);
            ui::user::settle();
            auto* cell = qobject_cast<TRVShopCellBase*>(choice->tableView()->cellForRow({section, row}));
            return cell ? cell->distanceLabel()->text() : QStringLiteral("(no row)");
        }
        return QStringLiteral("(not listed)");
    };
    EXPECT_EQ(distanceShown(1, QStringLiteral("S2002")), QStringLiteral("0m"));
    EXPECT_EQ(distanceShown(0, QStringLiteral("S2002")), QStringLiteral("0m")) << "the followed row of the same point";
}

// The choice's rows write every point's distance in the server's metres, a
// far one too (only the nearby list's rows turn them into kilometres).
TEST_F(RegionalShopScreensTest, TheChoiceWritesEveryPointInMetres)
{
    TRVShopTransferViewController_HK* choice = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheChoice(&choice));
    int far = 0;
    for (int section : {0, 1}) {
        const QList<TRVShopItemOutputUIData>& shops = section == 0 ? choice->myShops() : choice->shops();
        for (int row = 0; row < shops.size(); ++row) {
            const QString distance = shops[row].distance().value_or(QString());
            SCOPED_TRACE(QStringLiteral("section %1 row %2: %3 m").arg(section).arg(row).arg(distance).toStdString());
            choice->tableView()->scrollToRow({section, row}, ui::TableView::ScrollPosition::Middle);
            ui::user::settle();
            auto* cell = qobject_cast<TRVShopCellBase*>(choice->tableView()->cellForRow({section, row}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->distanceLabel()->text(), distance + QStringLiteral("m"));
            if (distance.toDouble() > 1000)
                ++far;
        }
    }
    EXPECT_GT(far, 0) << "the seeded points include some more than a kilometre away";
}

TEST_F(RegionalShopScreensTest, TheChoiceListsItsOwnPointsAndOpensAPointThatKeepsWaybillsToBeChosen)
{
    TRVShopTransferViewController_HK* choice = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheChoice(&choice));
    EXPECT_FALSE(choice->loadingView()->isVisible());
    EXPECT_EQ(kits.analytics.openPages(), QStringList{"TRVShopTransferViewController_HK"})
        << "the appearance work of every screen is done";
    EXPECT_EQ(choice->tableView()->numberOfRows(1), 10);
    const auto near = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(near);
    EXPECT_EQ(near->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("852"));
    EXPECT_EQ(TRVShopTransferViewController_HK::cityIDOf(QStringLiteral("0852")), QStringLiteral("852"));
    EXPECT_EQ(TRVShopTransferViewController_HK::cityIDOf(QString()), QStringLiteral("852"));
    anotherScreenAsksForNearbyPoints();
    EXPECT_EQ(choice->shops().size(), 10) << "not appended";
    save("choice");

    // The send-only point is refused; another opens in select mode.
    int sendOnly = -1;
    for (int row = 0; row < choice->shops().size(); ++row)
        if (choice->shops()[row].serviceContent() == QStringLiteral("1"))
            sendOnly = row;
    ASSERT_GE(sendOnly, 0);
    choice->tableView()->scrollToRow({1, sendOnly}, ui::TableView::ScrollPosition::Middle);
    ASSERT_TRUE(ui::user::tap(choice->tableView()->cellForRow({1, sendOnly})));
    EXPECT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("该服务点不支持自取")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    choice->tableView()->scrollToRow({1, 0}, ui::TableView::ScrollPosition::Middle);
    ASSERT_TRUE(ui::user::tap(choice->tableView()->cellForRow({1, 0})));
    advance(TRVPageUtility::DelayMs);
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->bSelectShop());
    EXPECT_EQ(detail->waybillID(), QStringLiteral("852000000001"));
    EXPECT_EQ(detail->storeID(), choice->shops()[0].storeID().value_or(QString()));
    ASSERT_TRUE(idle());

    // Back from the detail without a choice: both lists afresh.
    navigation->popViewController(false);
    ui::user::settle();
    ASSERT_TRUE(waitFor([choice] { return choice->shops().size() == 10; }));
    EXPECT_EQ(choice->shops().size(), 10);
}

// The choice's two lists are asked apart: a refused one is told in the
// server's words, one that failed on the way is told nothing; either way
// that list stays empty, the other shows what it was answered, and the
// loading view goes with the proposed points' answer.
TEST_F(RegionalShopScreensTest, TheChoiceTellsARefusedListAndLeavesAFailedOneEmpty)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    const QString refusal = QStringLiteral("服務點資料維護中");
    const struct
    {
        const char* what;
        const char* method;
        bool refused; // else the connection closes without an answer
    } cases[] = {
        {"followed points refused", "store.attentionList", true},
        {"followed points failed", "store.attentionList", false},
        {"nearby points refused", "store.nearList", true},
        {"nearby points failed", "store.nearList", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString method = QString::fromLatin1(c.method);
        std::optional<ScopedRefusal> refused;
        if (c.refused)
            refused.emplace(*server, method, refusal);
        else
            ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=close")));
        auto* choice = new TRVShopTransferViewController_HK;
        choice->setWaybillID(QStringLiteral("852000000001"));
        show(choice);
        ASSERT_TRUE(idle());
        ui::user::settle();

        EXPECT_EQ(messagesOnScreen(), c.refused ? QStringList{refusal} : QStringList());
        const bool followedAsked = method == QLatin1String("store.attentionList");
        EXPECT_EQ(choice->myShops().isEmpty(), followedAsked);
        EXPECT_EQ(choice->shops().isEmpty(), !followedAsked);
        EXPECT_EQ(choice->tableView()->numberOfRows(0), choice->myShops().size());
        EXPECT_EQ(choice->tableView()->numberOfRows(1), choice->shops().size());
        EXPECT_FALSE(choice->loadingView()->isVisible());
        if (c.refused) {
            save("choice-refused");
            ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
        }
        server->faults().clearAll();
    }
}

} // namespace
