// The service points and the courier screens from the application's start,
// against the stand-in server: the home's nearby strip to the map, the list,
// a point's detail (followed, then found under the followed points) and the
// search; a courier push to the card, and a review sent to the server.
#include "AddressPickerTestSupport.h"
#include "EndToEndTestSupport.h"
#include "ShopTestSupport.h"

#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/BubbleButton/TRVBubbleButton.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "overlays/ChoiceView.h"
#include "scroll/ScrollView.h"
#include "map/MapAnnotationView.h"
#include "testing/AnnotationTap.h"
#include "map/MapCalloutBubble.h"
#include "map/MapView.h"
#include "table/TableView.h"

#include <algorithm>

using namespace shop_testing;

namespace {

// One spot plays several parts: the stored last position, the delivered GPS fix, the start of the
// faked walking route and the faked geocode result. Changing it means changing the float literals
// written out in the first test as well.
const platform::GeoCoordinate kShopsEndToEndZhangjiang{31.2035, 121.5903};
// Where the two points by the Shenzhen River stand (WGS-84): the Luohu port building, and the Lok
// Ma Chau point across the river in Hong Kong.
const platform::GeoCoordinate kLuohuPortBuilding{22.5328, 114.1169};
// Expected places of the two pins in the last test, which measures the distance from each pin to
// its constant. They must stay in the datum of the pins' coordinates, or the comparison would
// measure the datum shift instead.
const platform::GeoCoordinate kLokMaChauPoint{22.5140, 114.0650};

class ShopsEndToEndTest : public EndToEndTest
{
protected:
    // The mainland home of a returning user, logged in as the sample member
    // through the facade (the login screen is another's work).
    TRVHomeViewController* startLoggedIn()
    {
        // An ASSERT inside a helper leaves just that helper, so a failed launch or login would
        // otherwise run on into the next step. The fatal-failure checks turn it into a null
        // result, which the tests assert on before going further.
        launch();
        if (!HasFatalFailure())
            logInAsMember();
        if (HasFatalFailure())
            return nullptr;
        // Null also comes back when there is no selected stack or when its top screen is not the
        // mainland home, so one check in the caller covers these cases.
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<TRVHomeViewController*>(stack->topViewController()) : nullptr;
    }
    // Gives the top screen of the stack once the page delay and the window transition have passed.
    // The cast yields null for a screen of another class, so the caller's null check is also the
    // check that the right screen opened. Call it after the tap that navigates; it does no
    // navigating itself.
    template <class Screen> Screen* top(ui::NavigationController* stack)
    {
        advance(TRVPageUtility::DelayMs);
        advance(ui::Window::TransitionMs);
        return qobject_cast<Screen*>(stack->topViewController());
    }
    // The name becomes part of the file name, so "map" is saved as e2e-map.png. Names are shared
    // by the tests here, and a repeated one would lead to the same file.
    void save(const char* name) const
    {
        saveWindow(QStringLiteral("e2e-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    // Two fixes at one place settle the position; the city answer brings the two points.
    void locateInZhangjiang(TRVShopMapViewController* map)
    {
        // settleAt reports through ASSERT and returns nothing, so its failure has to be caught
        // here before waiting for pins that could not come. The callers first let the map's
        // SetupDelayMs pass.
        ASSERT_NO_FATAL_FAILURE(settleAt(kits, kShopsEndToEndZhangjiang, QStringLiteral("021")));
        // The list request goes out after the reverse-geocode answer and its reply crosses
        // threads, so the pins are awaited rather than read at once.
        ASSERT_TRUE(waitFor([map] { return map->nearAnnotations().size() == 2; }));
    }
    // Searches by object name from the window down, so it does not matter which bar or view holds
    // the button. An unknown name gives null.
    ui::Button* barButton(const char* name) const
    {
        return delegate->window()->findChild<ui::Button*>(QString::fromLatin1(name));
    }
};

// One long journey whose steps lean on each other: the map stays on the stack as the place to
// return to, the follow made in the detail shows up later in the followed points, and the district
// stored at the start matches the region the search opens with.
TEST_F(ShopsEndToEndTest, FromTheNearbyStripToTheMapTheListADetailTheFollowedPointsAndTheSearch)
{
    TRVHomeViewController* home = startLoggedIn();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    // Set before the map is opened. Its district, 浦东新区, is also the one cityAnswer names, so the
    // search's first region label agrees with both.
    facade.facade.setUserLocationInfo(inPudong(kShopsEndToEndZhangjiang));

    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("storeView"))));
    auto* map = top<TRVShopMapViewController>(stack);
    ASSERT_NE(map, nullptr) << "the strip opens the map";
    advance(TRVShopMapViewController::SetupDelayMs);
    ASSERT_NO_FATAL_FAILURE(locateInZhangjiang(map));
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    advance(ui::MapView::AnimationMs); // the map moves to the selected pin
    save("map");

    // The list of the same points; the second opens its detail.
    ASSERT_TRUE(ui::user::tap(barButton("nearShopBarButton")));
    auto* list = top<TRVShopNearViewController>(stack);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->tableview()->numberOfRows(0), 2);
    // Section 0, row 1: rows count from zero, so this is the second point, S1002.
    auto* row = qobject_cast<TRVShopListTableViewCell*>(list->tableview()->cellForRow({0, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
    save("near-list");
    ASSERT_TRUE(ui::user::tap(row));
    auto* detail = top<TRVShopDetailsViewController>(stack);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->storeID(), QStringLiteral("S1002"));
    // The detail is an optional that stays empty until the server has answered; the labels below
    // are read after that.
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    EXPECT_EQ(detail->attentionLabel()->text(), QStringLiteral("关注 55"));

    // Follow it: the reloaded detail says so.
    ASSERT_TRUE(ui::user::tap(detail->attentionButton()));
    // The tap sends the follow and the text changes after a server round trip. The count goes from
    // 55 to 56, so waiting for the whole text checks the state and the number together.
    ASSERT_TRUE(waitFor([detail] { return detail->attentionLabel()->text() == QStringLiteral("已关注 56"); }));
    const auto followed = server->requestLog().last(QStringLiteral("store.attention"));
    ASSERT_TRUE(followed);
    // A follow is sent as type 0. The log keeps what really left the application, which the label
    // alone could not prove.
    EXPECT_EQ(followed->params.value(QStringLiteral("type")).toString(), QStringLiteral("0"));
    ASSERT_TRUE(ui::user::tap(detail->commentButton()));
    ASSERT_TRUE(waitFor([detail] { return detail->commentLabel()->text() == QStringLiteral("已赞 129"); }));
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    save("detail-followed");

    // Its route map draws the walk from the first fix.
    ASSERT_TRUE(ui::user::tap(detail->view()->findChild<ui::Button*>(QStringLiteral("routeButton"))));
    auto* routeMap = top<TRVShopDetailsMapViewController>(stack);
    ASSERT_NE(routeMap, nullptr);
    kits.location.deliver(kShopsEndToEndZhangjiang);
    ui::user::settle();
    // Asking by kind matters because the map further down the stack has used map search too, for a
    // reverse geocode. The newest client holding a route request is the one to answer.
    platform::fakes::FakeMapSearch* routes = searchThatAsked(kits.mapSearch, Asked::Route);
    ASSERT_NE(routes, nullptr);
    platform::RouteStep step;
    // One path with one step of two vertices, starting at the delivered fix. It has to end up as a
    // single overlay on the map.
    step.polyline = {{31.2035f, 121.5903f}, {31.2165f, 121.5513f}};
    platform::RoutePath path;
    path.steps = {step};
    platform::Route route;
    route.paths = {path};
    ASSERT_TRUE(routes->answerNavigation({route}));
    ui::user::settle();
    EXPECT_EQ(routeMap->mapView()->overlays().size(), 1);
    EXPECT_FALSE(routeMap->bShowGotoShop()) << "asked once";
    advance(ui::MapView::AnimationMs);
    save("route-map");

    // The followed points (the member tab is another's work: pushed from here).
    stack->popToViewController(map, false);
    ui::user::settle();
    auto* mine = new TRVMyServicePointViewController;
    TRVPageUtility::pushViewController(mine, map, false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(waitFor([mine] { return mine->myLanxShopList().size() == 3; }));
    QStringList names;
    // A point without a name is added as an empty string, so it shows up as a mismatch in the
    // comparison below instead of an access to an empty optional.
    for (const auto& shop : mine->myLanxShopList())
        names << shop.storeName().value_or(QString());
    // The comparison includes the order. 浦东世纪公园便利店 is the point followed earlier in this test.
    EXPECT_EQ(names, (QStringList{QStringLiteral("浦东张江服务点"), QStringLiteral("浦东世纪公园便利店"),
                                  QStringLiteral("油麻地服務點")}));
    EXPECT_FALSE(mine->backgroudView()->isVisible());
    save("followed-points");

    // The search from the map's bar.
    stack->popToViewController(map, false);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(barButton("shopSearchBarButton")));
    auto* finder = top<TRVShopSearchViewController>(stack);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->regionLabel()->text(), QStringLiteral("浦东新区"));
    // Another district from the region picker.
    ASSERT_TRUE(ui::user::tap(finder->regionButton()));
    advance(TRVPageUtility::DelayMs);
    auto* regions = top<TRVAddressPickerViewController>(stack);
    ASSERT_NE(regions, nullptr);
    save("search-region-picker");
    address_picker::tapPlace(regions, "上海市"); // its one city: straight to the districts
    address_picker::tapPlace(regions, "徐汇区");
    advance(TRVPageUtility::DelayMs);
    // Comparing pointers proves that the picker went back to the same search screen, not to a new
    // one of the same class.
    ASSERT_EQ(top<TRVShopSearchViewController>(stack), finder);
    EXPECT_EQ(finder->regionLabel()->text(), QStringLiteral("徐汇区"));
    ASSERT_TRUE(ui::user::tap(finder->descTextField()));
    ui::user::type(finder->descTextField(), QStringLiteral("徐家汇"));
    ui::user::pressKey(finder->descTextField(), Qt::Key_Return);
    ui::user::settle();
    platform::fakes::FakeMapSearch* geocoder = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(geocoder, nullptr);
    // Province, city and district are joined by spaces and the typed text follows the district
    // directly: 徐汇区 and 徐家汇 become 徐汇区徐家汇.
    EXPECT_EQ(geocoder->geocodeRequests().last().address, QStringLiteral("上海市 上海市 徐汇区徐家汇"));
    platform::Geocode place;
    place.location = {31.2035f, 121.5903f};
    // The search goes in two hops on one client: the geocoded place leads to a reverse geocode,
    // and its city code 021 to the server's list. The settle in between lets the second request be
    // made; answering it earlier would find nothing to answer.
    ASSERT_TRUE(geocoder->answerGeocode({{place}}));
    ui::user::settle();
    ASSERT_TRUE(geocoder->answerReGeocode(cityAnswer(QStringLiteral("021"))));
    ASSERT_TRUE(waitFor([finder] { return finder->aryShops().size() == 2; }));
    save("search");
}

// Two halves joined by one courier and one waybill number: the card opened from a push, then the
// review screen, whose flower and tag are checked both on screen and in the server's log.
TEST_F(ShopsEndToEndTest, ACourierPushOpensTheCardAndAReviewReachesTheServer)
{
    TRVHomeViewController* home = startLoggedIn();
    ASSERT_NE(home, nullptr);
    delegate->didReceiveRemoteNotification(
        QVariantMap{{QStringLiteral("type"), QStringLiteral("101")},
                    {QStringLiteral("bno"), QStringLiteral("612345678901")},
                    {QStringLiteral("employeeCode"), QStringLiteral("E1001")},
                    {QStringLiteral("employeeName"), QStringLiteral("张师傅")},
                    {QStringLiteral("emptel"), QStringLiteral("13800000001")},
                    {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("快递员")}}}});
    // The push does not open the card directly; it first puts up a choice, and 查看 is the button
    // that leads on.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("查看")));
    advance(TRVPageUtility::DelayMs);
    advance(ui::Window::TransitionMs);
    ui::ViewController* presented = delegate->window()->rootViewController();
    // Follows the chain of presented controllers to the last one, which presents nothing further.
    // The card is not on the home's stack, so top() could not reach it. A null root ends the loop
    // at once and fails the check below.
    while (presented && presented->presentedViewController())
        presented = presented->presentedViewController();
    auto* router = qobject_cast<ui::NavigationController*>(presented);
    ASSERT_NE(router, nullptr) << "the router presents the card in a stack of its own";
    auto* card = qobject_cast<TRVCourierDetailViewController*>(router->topViewController());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->nameLabel()->text(), QStringLiteral("张师傅"));
    EXPECT_EQ(card->employeeIDContentLabel()->text(), QStringLiteral("E1001"));
    EXPECT_TRUE(card->mobileButton()->isVisible());
    // The push payload has no rating field, so this value does not come from the push.
    EXPECT_EQ(card->ratingView()->rating(), 4.0);
    save("courier-card");
    auto* back = qobject_cast<ui::Button*>(card->navigationItem()->leftItem()->customView());
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(ui::user::tap(back));
    // Lets the card's dismissal finish before the review is pushed onto the home's stack.
    advance(ui::Window::TransitionMs);

    // The review of the courier of a received waybill (opened by the member's
    // waybill detail, another's work: pushed from here).
    TRVCourierDetailItem item;
    item.setWaybillID(QStringLiteral("612345678901"));
    item.setIsSendOut(false);
    auto* review = new TRVReviewCourierViewController(item);
    TRVPageUtility::pushViewController(review, home, false);
    home->navigationController()->setNavigationBarHidden(false); // as the waybill detail shows it
    advance(TRVPageUtility::DelayMs);
    // The item holds just a waybill number and a direction, so the courier's name appearing is the
    // sign that the review's data has arrived.
    ASSERT_TRUE(waitFor([review] { return review->nameLabel()->text() == QStringLiteral("张师傅"); }));
    ui::user::settle();
    EXPECT_EQ(review->employeeContentLabel()->text(), QStringLiteral("E1001"));
    // Fatal on purpose: the buttons at index 0 and 3 are used below.
    ASSERT_EQ(review->buttonAry().size(), 9);
    EXPECT_TRUE(review->buttonAry()[0]->isVisible()) << "the nine tags are shown";
    // Reads the number after the first space of a title: "花 12" gives 12. A title without a space
    // has no second section and gives 0.
    const auto countOn = [](ui::Button* button) { return button->title().section(QLatin1Char(' '), 1).toInt(); };
    // Taken before the tap, because the test checks a growth by one and not a fixed total: 12 must
    // become 13.
    const int flowersBefore = countOn(review->flowersButton());
    save("review");

    ASSERT_TRUE(ui::user::tap(review->flowersButton()));
    ASSERT_TRUE(waitFor([&] { return countOn(review->flowersButton()) == flowersBefore + 1; }));
    // Flowers and tags go through the same request, and last() returns the newest. This entry
    // therefore has to be read before the tag is tapped; evaluateType tells them apart, 1 here and
    // 3 for the tag.
    const auto flowers = server->requestLog().last(QStringLiteral("user.sendFlowersEggs"));
    ASSERT_TRUE(flowers);
    EXPECT_EQ(flowers->params.value(QStringLiteral("evaluateType")).toString(), QStringLiteral("1"));
    EXPECT_EQ(flowers->params.value(QStringLiteral("isAdd")).toString(), QStringLiteral("1"));
    ASSERT_NE(review->warmingView(), nullptr) << "the flower notice covers the screen for a while";
    // The notice has to be gone before the next tap, since it lies over the tag buttons.
    advance(TRVReviewCourierViewController::NoticeMs);
    EXPECT_EQ(review->warmingView(), nullptr);

    ASSERT_TRUE(ui::user::tap(review->buttonAry()[3]));
    // value() gives a default item when there is none at 3, so polling is harmless while the items
    // are being reloaded.
    ASSERT_TRUE(waitFor([review] { return review->impressionItems().value(3).refCount == 1; }));
    const auto tag = server->requestLog().last(QStringLiteral("user.sendFlowersEggs"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->params.value(QStringLiteral("evaluateType")).toString(), QStringLiteral("3"));
    // Index 3 is the fourth tag, hence T4. Its title is the tag's name, an x and the count.
    EXPECT_EQ(tag->params.value(QStringLiteral("tagId")).toString(), QStringLiteral("T4"));
    EXPECT_EQ(review->buttonAry()[3]->title(), QStringLiteral("准时x1"));
    save("review-given");

    // The second tap on the same tag brings up a message, which is closed so that it does not stay
    // on screen at the end.
    ASSERT_TRUE(ui::user::tap(review->buttonAry()[3]));
    EXPECT_EQ(ui::user::choicesOnScreen().size(), 1) << "a tag is given once";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
}

// Covers the paths the first test leaves out: locating that fails before it succeeds, a detail
// reached from a pin's callout instead of the list, the header while pulled, and a geocode with no
// result.
TEST_F(ShopsEndToEndTest, ThePinsArrowOpensItsDetailWhoseHeaderStretchesAndASearchForNoPlaceSaysSo)
{
    TRVHomeViewController* home = startLoggedIn();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    // Called without a position, so the stored place has names but no coordinates set. That leaves
    // the map nothing to fall back on when locating fails.
    facade.facade.setUserLocationInfo(inPudong());

    // No position yet: one notice, however often locating fails.
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("storeView"))));
    auto* map = top<TRVShopMapViewController>(stack);
    ASSERT_NE(map, nullptr);
    advance(TRVShopMapViewController::SetupDelayMs);
    for (int second = 0; second < 3; ++second) {
        kits.location.fail();
        advance(1000);
    }
    // Read after three failures a second apart; a notice for each would make this 3.
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("暂时无法获取您的位置，请稍后再试"));
    save("map-no-position");
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // Then a position: the pins, and the second pin's callout.
    ASSERT_NO_FATAL_FAILURE(locateInZhangjiang(map));
    // The second annotation is the list's second row as well, so the detail opened from it must be
    // S1002 again.
    ASSERT_TRUE(ui::user::tapAnnotation(map->mapView()->viewForAnnotation(map->nearAnnotations()[1])));
    advance(ui::MapView::AnimationMs);
    auto* callout = map->mapView()->findChild<ui::MapCalloutBubble*>();
    // The pointer is tested first, as findChild gives null when the map holds no callout.
    ASSERT_TRUE(callout && callout->isVisible() && callout->hasDisclosure());
    save("map-callout");
    // Aimed at the middle of the arrow's own rectangle, in the callout's coordinates, so that the
    // arrow is what gets hit.
    ASSERT_TRUE(ui::user::tap(callout, callout->disclosureRect().center()));
    auto* detail = top<TRVShopDetailsViewController>(stack);
    ASSERT_NE(detail, nullptr) << "the arrow opens the point";
    EXPECT_EQ(detail->storeID(), QStringLiteral("S1002"));
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    EXPECT_TRUE(detail->routeButton()->isEnabled());
    save("detail");
    // A negative offset stands for content pulled down by 40. The header's top follows it to -40
    // and, being 160 high, its bottom edge is at 120. Its width runs from -160 to 480, so it stays
    // centred on x = 160 while it stretches.
    detail->scrollView()->setContentOffset(QPointF(0, -40));
    ui::user::settle();
    EXPECT_EQ(detail->headerFrame(), QRect(-160, -40, 640, 160));
    save("detail-pulled");
    detail->scrollView()->setContentOffset(QPointF(0, 0));

    // Back on the map, the search: a place nobody can find is told.
    stack->popViewController(false);
    advance(ui::Window::TransitionMs);
    ASSERT_TRUE(ui::user::tap(barButton("shopSearchBarButton")));
    auto* finder = top<TRVShopSearchViewController>(stack);
    ASSERT_NE(finder, nullptr);
    ASSERT_TRUE(ui::user::tap(finder->descTextField()));
    ui::user::type(finder->descTextField(), QStringLiteral("无此地"));
    ui::user::pressKey(finder->descTextField(), Qt::Key_Return);
    ui::user::settle();
    platform::fakes::FakeMapSearch* geocoder = searchThatAsked(kits.mapSearch, Asked::Geocode);
    ASSERT_NE(geocoder, nullptr);
    // An empty answer ends the search at the geocoder. No server reply is involved, so a settle is
    // enough before reading the message.
    ASSERT_TRUE(geocoder->answerGeocode({}));
    ui::user::settle();
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), QStringLiteral("没有找到这个地点，请检查地区和地址"));
    save("search-no-place");
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // The one row is the search just made: a search goes into the history even when its place is
    // not found.
    EXPECT_EQ(finder->tableview()->numberOfRows(0), 1) << "the search is in the history";
    save("search-history");
}

} // namespace

// By the Shenzhen River the Luohu port's point, kept by the server in the mainland map's datum,
// reads there as a place in Hong Kong; it is the mainland's, and its pin stands on the port
// building, not 600 m off over the river. The Hong Kong point across the river stays where it is.
TEST_F(ShopsEndToEndTest, AtTheLuohuPortThePinsStandWhereThePointsDo)
{
    TRVHomeViewController* home = startLoggedIn();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("storeView"))));
    auto* map = top<TRVShopMapViewController>(stack);
    ASSERT_NE(map, nullptr);
    advance(TRVShopMapViewController::SetupDelayMs);
    // Uses settleAt directly because the place and the city code, 0755, differ from those in
    // locateInZhangjiang.
    ASSERT_NO_FATAL_FAILURE(settleAt(kits, kLuohuPortBuilding, QStringLiteral("0755")));
    ASSERT_TRUE(waitFor([map] { return map->nearAnnotations().size() == 2; }));
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("罗湖口岸服务点"));
    // The tolerance used below fits single precision: near longitude 114 neighbouring floats are
    // 2^-17 degrees apart, about 0.8 m at this latitude. Two metres therefore absorbs the rounding
    // and still catches a shift of hundreds of metres.
    const struct
    {
        const char* name;
        platform::GeoCoordinate standing;
    } points[] = {{"罗湖口岸服务点", kLuohuPortBuilding}, {"落馬洲服務點", kLokMaChauPoint}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        // Looked up by title, so the check does not depend on the order in which the server lists
        // the points.
        const auto pin = std::find_if(map->nearAnnotations().cbegin(), map->nearAnnotations().cend(),
                                      [&point](const ui::MapAnnotationPtr& a) {
                                          return a->title == QString::fromUtf8(point.name);
                                      });
        // Must be fatal, as the iterator is dereferenced next.
        ASSERT_NE(pin, map->nearAnnotations().cend());
        // A pin's place is single precision, as the map takes it: within a metre or two.
        EXPECT_LT(platform::distanceInMeters((*pin)->coordinate, point.standing), 2);
    }
    advance(ui::MapView::AnimationMs);
    save("map-luohu");
}
