// The whole application of a Hong Kong user against the stand-in server: the
// tools (freight to Japan with the goods type), the nearby points (two pages,
// the map, a detail liked and followed), the self-pick-up choice through the
// search in select mode, and a waybill of the received list held at a point
// the member chose. Paths start on the started application's home tab.
#include "EndToEndTestSupport.h"
#include "ShopTestSupport.h"
#include "ToolScreensTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Tool/TRVToolViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"

#include "Kits.h"
#include "UserDefaults.h"
#include "location/Gazetteer.h"
#include "location/HttpWebGeocoder.h"
#include "location/LocalMapSearch.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "map/MapView.h"
#include "overlays/ChoiceView.h"
#include "text/TextField.h"

using namespace shop_testing;

namespace {

// The user's position in these tests, latitude first and longitude second. The start writes it
// into the stored location, openMapOf delivers it as a fix, and single tests hand it to the nearby
// list or to the reverse geocoding, so the names and points they expect depend on it.
const platform::GeoCoordinate kRegionalShopsToolsEndToEndMongKok{22.3193, 114.1694};

// Fixture that starts the application as a Hong Kong user and walks its navigation stack.
// startInHongKong has to run first, because it sets the stack that the navigation helpers
// dereference. Helpers with ASSERT checks return void and hand their screen back through a
// reference parameter, as a fatal googletest check leaves just the function it stands in; callers
// wrap them in ASSERT_NO_FATAL_FAILURE, or the test would run on with a null screen.
class RegionalShopsToolsEndToEndTest : public EndToEndTest
{
protected:
    // A Hong Kong user's start, with a position in Mong Kok; the member logged in. The phone reads
    // Hong Kong's Chinese unless another language is given.
    void startInHongKong(const QString& language = QStringLiteral("zh-HK"))
    {
        // The language, the country and the first-start flag are stored before the delegate is
        // created, so the launch already finds them in place.
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {language});
        TRVPersistentManager::getInstance().setM_countryCode(2);
        TRVPersistentManager::getInstance().setM_isFirstStartUp(false);
        delegate = std::make_unique<AppDelegate>();
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()));
        ui::user::settle(); // the window's first frame; the tab set follows it
        // Lets the welcome image's time run out before the login begins to work the screens.
        advance(MainViewController::WelcomeImageMs);
        ASSERT_NO_FATAL_FAILURE(logInAsMember());
        waitIdle(1000);
        // This is a local copy, so the changes reach the application when it is set back below;
        // fields not named here keep what they held. It is done after the login has gone idle, so
        // a location stored during the start is overwritten and not the other way round.
        TRVUserLocationInfo here = facade.facade.userLocationInfo();
        here.setProvince(QStringLiteral("香港"));
        here.setCity(QStringLiteral("九龍"));
        here.setDistrict(QStringLiteral("油尖旺區"));
        here.setCitycode(QStringLiteral("0852"));
        here.setGLatitude(kRegionalShopsToolsEndToEndMongKok.latitude);
        here.setGLongitude(kRegionalShopsToolsEndToEndMongKok.longitude);
        facade.facade.setUserLocationInfo(here);
        // Taken last, once the login is over, so that the helpers work on the stack of the tab
        // then selected.
        stack = selectedStack();
        ASSERT_NE(stack, nullptr);
    }
    void open(TRVBaseViewController* screen)
    {
        // Pushes from whatever screen is on top, so a test can start in the middle of a path
        // without the taps that lead there. Properties the screen needs on loading have to be set
        // before this call.
        TRVPageUtility::pushViewController(screen, stack->topViewController(), true);
        // The home hides its bar and shows it again as it pushes a screen.
        stack->setNavigationBarHidden(false, false);
        // The push waits for the utility's delay and then runs its transition, so both times have
        // to pass before top() gives the new screen. The same sum follows the taps that open a
        // screen.
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    }
    // Gives null when the top screen is of another class, so a null check on the result is also
    // the check that the right screen opened.
    template <class Screen> Screen* top() const { return qobject_cast<Screen*>(stack->topViewController()); }
    // The home's nearby strip opens the list of the points near the user.
    void openNearbyFrom(TRVHomeViewController_HMT* home, TRVShopNearViewController_HMT*& list)
    {
        // The strip leads to the list with the stored user location, so a test that wants another
        // location has to store it before this call.
        ASSERT_TRUE(ui::user::tap(home->storeView()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        list = top<TRVShopNearViewController_HMT>();
        ASSERT_NE(list, nullptr);
        // Ten points are one full page; the list grows to twelve when the second page is asked
        // for.
        ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 10; }));
        // The bar's map and search buttons come after a delay of their own, and openMapOf and
        // openSearchOf tap them, so this time has to pass first.
        advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
    }
    // Back to the list, and its search.
    void openSearchOf(TRVShopNearViewController_HMT* list, TRVShopSearchViewController_HMT*& search)
    {
        // Popping to the list works from different depths: one caller has just the map above it,
        // another the map and a detail. Screens above the list leave the stack here, so don't use
        // pointers to them after this call.
        stack->popToViewController(list, true);
        advance(ui::Window::TransitionMs);
        ASSERT_TRUE(ui::user::tap(list->searchButton()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        search = top<TRVShopSearchViewController_HMT>();
        ASSERT_NE(search, nullptr);
    }
    // The list's map, on the user in Mong Kok.
    void openMapOf(TRVShopNearViewController_HMT* list, TRVShopMapViewController_HMT*& map)
    {
        ASSERT_TRUE(ui::user::tap(list->mapButton()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        map = top<TRVShopMapViewController_HMT>();
        ASSERT_NE(map, nullptr);
        // The fix is delivered when the map is already on screen, and the camera's animation is
        // then run to its end, so that checks and pictures see the map at rest.
        kits.location.deliver(kRegionalShopsToolsEndToEndMongKok);
        ui::user::settle();
        advance(ui::MapView::AnimationMs);
    }
    void save(const char* name) const
    {
        // The name becomes the file name, as "home" gives e2e-hmt-home.png. The tests share one
        // prefix, so two pictures with the same name would go to the same file.
        saveWindow(QStringLiteral("e2e-hmt-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    bool tapRow(ui::TableView* table, int row, int section = 0)
    {
        // The parameters come as row, then section, but the index is built as section, then row:
        // tapRow(table, 3, 1) taps {1, 3}. Scrolling first brings the row into view, so that it
        // has a cell that a tap can reach.
        table->scrollToRow({section, row}, ui::TableView::ScrollPosition::Middle);
        ui::TableViewCell* cell = table->cellForRow({section, row});
        // A row without a cell gives false instead of a tap on null, and the caller's ASSERT_TRUE
        // reports it.
        return cell && ui::user::tap(cell);
    }
    // The right button of the bar on screen.
    ui::Button* visibleBarButton() const
    {
        // More than one screen in the window can own a button of this object name, so the search
        // goes by visibility and takes the first one that shows.
        for (ui::Button* button : delegate->window()->findChildren<ui::Button*>(QStringLiteral("rightBarButton")))
            if (button->isVisible())
                return button;
        // Null tells the caller that no bar on screen has a right button.
        return nullptr;
    }
    static QStringList messagesOnScreen()
    {
        // One message for each alert on screen. Comparing the whole list with a single message
        // therefore also shows that no second alert is up, and an empty list means no alert.
        QStringList shown;
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            shown << choice->message();
        return shown;
    }

    // Null until startInHongKong has succeeded; the fixture just points to the stack and does not
    // delete it.
    ui::NavigationController* stack = nullptr;
};

// Follows one freight query through its whole life: the conditions, the request, the answer, the
// history and the order form. The steps build on each other, as the goods-type row depends on the
// destination and the history on a query that was answered.
TEST_F(RegionalShopsToolsEndToEndTest, FreightFromHongKongToJapanWithTheGoodsTypeThenTheOrderForm)
{
    ASSERT_NO_FATAL_FAILURE(startInHongKong());
    save("home");
    auto* home = qobject_cast<TRVHomeViewController_HMT*>(stack->topViewController());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("toolTile"))));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* tools = top<TRVToolViewController_HMT>();
    ASSERT_NE(tools, nullptr);
    save("tools");
    ASSERT_TRUE(ui::user::tap(tools->freightBtn()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* freight = top<TRVFreightViewController_HMT>();
    ASSERT_NE(freight, nullptr);

    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 0));
    save("freight-origin-choice");
    ASSERT_TRUE(choosePlaces(stack, {"香港"}, 1));
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 1));
    save("freight-destination-choice");
    ASSERT_TRUE(choosePlaces(stack, {"日本"}, 2));
    // The row for the goods type is there once the destination is abroad, which fixes the row
    // numbers used below: row 2 is the goods type and row 3 the row of the number field. Choosing
    // the type before the destination would tap a different row.
    EXPECT_EQ(freight->rowsOfConditionTV(), 5) << "the goods-type row";
    ASSERT_TRUE(tapRow(freight->queryConditionsTV(), 2));
    advance(TRVFreightViewController_HMT::PickerAnimationMs);
    // One row up the wheel: parcels.
    QWidget* wheel = freight->typePV()->componentView(0);
    // Qt's y axis points down, so subtracting 32 from y drags upwards, which turns the wheel by
    // one row. The text field is read after the wheel's animation, when the new row has been taken
    // over.
    const QPoint centre = wheel->rect().center();
    ASSERT_TRUE(ui::user::drag(wheel, centre, centre - QPoint(0, 32)));
    advance(TRVFreightViewController_HMT::PickerAnimationMs);
    save("freight-goods-type");
    EXPECT_EQ(freight->deliveryTypeTF()->text(), TRVLocalizedString("包裹"));
    freight->queryConditionsTV()->scrollToRow({0, 3}, ui::TableView::ScrollPosition::Middle);
    ASSERT_TRUE(ui::user::tap(freight->numberTF()));
    ui::user::type(freight->numberTF(), QStringLiteral("1.5"));
    ASSERT_TRUE(ui::user::tap(freight->queryButton()));
    // The query is answered asynchronously and the result text is empty until then.
    ASSERT_TRUE(waitFor([freight] { return !freight->queryResult().isEmpty(); }));
    advance(TRVFreightViewController_HMT::PickerAnimationMs);
    // The whole text is compared, markup included. The estimate is 80 plus one step of 30, which
    // makes 110; multiplying the full 1.5 kg by 30 would have given 125.
    EXPECT_EQ(freight->queryResult(), QStringLiteral("國際快遞<br>首重：80元<br>續重：30元/公斤<br>預計運費：110元"));
    // The request is checked as well as the answer, since a right price on screen would not show
    // that the chosen type and destination were sent. The log gives an empty result when no such
    // request came, hence the check before it is dereferenced.
    const auto sent = server->requestLog().last(QStringLiteral("findProdPrice"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params.value("weight").toString(), QStringLiteral("1.5"));
    EXPECT_EQ(sent->params.value("goodsType").toString(), QStringLiteral("1"));
    EXPECT_EQ(sent->params.value("destRegion").toMap().value("countryCode").toString(), QStringLiteral("JP"));
    save("freight-answer");

    // The right bar button brings up the history. It has to hold exactly the one query made here,
    // and that size is asserted before element 0 is read.
    ASSERT_TRUE(ui::user::tap(visibleBarButton()));
    ASSERT_EQ(freight->cacheDataArray().size(), 1);
    EXPECT_EQ(freight->cacheDataArray()[0].goodsTypeDes(), TRVLocalizedString("包裹"));
    EXPECT_TRUE(freight->queryHistoryTV()->isVisible());
    save("freight-history");

    ASSERT_TRUE(ui::user::tap(freight->filloderBtn()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    EXPECT_NE(top<TRVFillOrderViewController_HMT>(), nullptr) << "the regional order form";
    save("freight-order-form");
}

// Opens the list directly with a position instead of tapping the home's strip, then goes on to the
// map and the detail by taps.
TEST_F(RegionalShopsToolsEndToEndTest, TheNearbyPointsByPagesOnTheMapAndADetailLikedAndFollowed)
{
    ASSERT_NO_FATAL_FAILURE(startInHongKong());
    // What the home's nearby strip opens: the list from the Google fix.
    auto* list = new TRVShopNearViewController_HMT;
    // Set before the push, so that the list has its position when it first asks for points.
    list->setLatitude(kRegionalShopsToolsEndToEndMongKok.latitude);
    list->setLongitude(kRegionalShopsToolsEndToEndMongKok.longitude);
    open(list);
    ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 10; }));
    advance(TRVShopNearViewController_HMT::BarButtonsDelayMs);
    save("near-list");
    // Calls the list's own loading method in place of a drag. The second page is added to the
    // first, 10 and 2 making 12, and does not replace it.
    list->reshingTable(); // pulled up
    ASSERT_TRUE(waitFor([list] { return list->aryShops().size() == 12; }));
    ui::user::settle();
    // Rows count from 0, so 11 is the last of the twelve.
    list->tableview()->scrollToRow({0, 11}, ui::TableView::ScrollPosition::Bottom);
    save("near-list-second-page");

    TRVShopMapViewController_HMT* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMapOf(list, map));
    EXPECT_FALSE(map->isCoverShown());
    // The user's own position is an annotation of the map too and has to be left out of the count
    // of points.
    int markers = 0;
    for (const ui::MapAnnotationPtr& marker : map->mapView()->annotations())
        markers += marker->isUserLocation ? 0 : 1;
    EXPECT_EQ(markers, 5);
    // No marker has been tapped yet, so the panel already shows a point when the map opens.
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("旺角服務點"));
    save("map");

    ASSERT_TRUE(ui::user::tap(map->detailButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    // The panel opens the detail that also serves a waybill's self pick-up.
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    // No loading view at all counts as settled, as does a hidden one. Waiting for this before the
    // next tap keeps the tap from landing while the loading view still covers the screen.
    const auto settled = [detail] { return !(detail->loadingView() && detail->loadingView()->isVisible()); };
    // The lambdas further down dereference the detail without a check of their own; they may do so
    // because this wait has seen it filled.
    ASSERT_TRUE(waitFor([&] { return detail->storeDetail().has_value() && settled(); }));
    save("detail");
    ASSERT_TRUE(ui::user::tap(detail->commentButton()));
    // The like has to be answered and its loading view gone before the follow is tapped, so the
    // two requests don't overlap.
    ASSERT_TRUE(waitFor([&] { return detail->storeDetail()->isComment() && settled(); }));
    ASSERT_TRUE(ui::user::tap(detail->attentionButton()));
    ASSERT_TRUE(waitFor([&] { return detail->storeDetail()->isAttention() && settled(); }));
    // Just the beginning of each label is compared, so text after the word does not matter.
    EXPECT_TRUE(detail->commentLabel()->text().startsWith(TRVLocalizedString("已赞")));
    EXPECT_TRUE(detail->attentionLabel()->text().startsWith(TRVLocalizedString("已关注")));
    save("detail-liked-followed");
}

// The district where the user stands is the one the map search of this
// machine answers for the position (as the location helper keeps it), which
// names Hong Kong's places as a map service there does: in traditional
// characters, on the map's ground and on the search's district button.
TEST_F(RegionalShopsToolsEndToEndTest, TheLocatedDistrictIsNamedInTraditionalFormOnTheMapAndTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(startInHongKong());
    platform::ReGeocodeSearchRequest request;
    request.location = {static_cast<float>(kRegionalShopsToolsEndToEndMongKok.latitude),
                        static_cast<float>(kRegionalShopsToolsEndToEndMongKok.longitude)};
    // Replaces the names the start wrote by hand with those the reverse geocoding gives for the
    // same position, so the test covers the form in which that lookup names places.
    const platform::ReGeocodeSearchResponse answer = platform::LocalMapSearch::reGeocode(request);
    ASSERT_TRUE(answer.regeocode && answer.regeocode->addressComponent);
    // A reference into the answer, which therefore has to stay alive while the names are copied
    // below. Both levels were checked for a value just before.
    const platform::AddressComponent& located = *answer.regeocode->addressComponent;
    TRVUserLocationInfo here = facade.facade.userLocationInfo();
    here.setProvince(located.province);
    here.setCity(located.city);
    here.setDistrict(located.district);
    here.setCitycode(located.citycode);
    // Stored before the strip is tapped, so that the list, the map and the search opened from here
    // work with the located names.
    facade.facade.setUserLocationInfo(here);
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr);
    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearbyFrom(home, list));

    TRVShopMapViewController_HMT* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMapOf(list, map));
    QStringList ground;
    for (const ui::MapView::GroundName& name : map->mapView()->groundNames())
        ground << name.name;
    // contains() compares whole strings, so the two forms, which differ in their last character
    // alone, are told apart: the traditional one must be there and the simplified one must not.
    EXPECT_TRUE(ground.contains(QStringLiteral("油尖旺區"))) << ground.join(u' ').toStdString();
    EXPECT_FALSE(ground.contains(QStringLiteral("油尖旺区")));
    EXPECT_TRUE(ground.contains(QStringLiteral("九龍"))) << "its city, named when zoomed out";

    TRVShopSearchViewController_HMT* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSearchOf(list, search));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("油尖旺區"));
    save("shops-search-located");
}

// From the home's nearby strip as a user goes: the list, its map, the map
// panel's detail (the one that also takes a waybill), then a search in a place
// with no point near it, which says so.
TEST_F(RegionalShopsToolsEndToEndTest, FromTheHomeToANearbyPointsDetailAndASearchThatFindsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startInHongKong());
    platform::HttpWebGeocoder geocoder{QUrl(server->rootUrl())};
    // The kit keeps a pointer to this local object, so the kit's own geocoder is set again at the
    // end of the test, before this one goes out of scope.
    platform::Kits::setWebGeocoder(&geocoder);
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr);
    waitIdle(1000);
    save("shops-home");
    TRVShopNearViewController_HMT* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openNearbyFrom(home, list));
    save("shops-near-list");

    TRVShopMapViewController_HMT* map = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMapOf(list, map));
    EXPECT_TRUE(ui::user::isReachable(map->mapView()->myLocationButton()));
    EXPECT_FALSE(map->mapView()->compassButton()->isVisible());
    save("shops-map");

    ASSERT_TRUE(ui::user::tap(map->detailButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    // Reached by browsing, so the detail is not in select mode; the path that starts from a
    // waybill expects true here.
    EXPECT_FALSE(detail->bSelectShop());
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    waitIdle(1000);
    EXPECT_EQ(detail->shopNameLabel()->text(), QStringLiteral("旺角服務點"));
    save("shops-detail");

    TRVShopSearchViewController_HMT* search = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSearchOf(list, search));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("油尖旺區"));
    ASSERT_TRUE(ui::user::hasKeyboard(search->descTextField())) << "the located district is there";
    // Reads the log anew at each call and gives an empty string when no such request has been
    // made, so a wait on it simply goes on.
    const auto lastLatitude = [this] {
        const auto last = server->requestLog().last(QStringLiteral("store.nearList"));
        return last ? last->params.value(QStringLiteral("latitude")).toString() : QString();
    };
    // Tung Chung, on Lantau: the Islands district, where no point is within reach.
    ASSERT_TRUE(ui::user::tap(search->regionButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_TRUE(choosePlaces(stack, {"香港", "新界", "離島區"}, 1));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("離島區"));
    // The joined name is resolved level by level, and deepest() takes the last level found, here
    // the district and not the region around it.
    const platform::GazetteerPlace* islands =
        platform::Gazetteer::bundled().placeNamedIn(QStringLiteral("香港新界離島區")).deepest();
    ASSERT_NE(islands, nullptr);
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("東涌"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    // The nearby list has already sent a request of this kind for Mong Kok, so waiting for just
    // any request would end at once; the wait is for the latitude of the new district. Both sides
    // are text, and %lf writes six decimals, as 22.3193 becomes 22.319300.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        ui::user::settle();
        return lastLatitude() == QString::asprintf("%lf", islands->latitude);
    })) << "asked in the Islands district: " << lastLatitude().toStdString();
    // The log shows that the question was sent, not that it was answered. The list is empty before
    // the answer too, so the emptiness checked next means something just after this wait.
    waitIdle(1000);
    EXPECT_TRUE(search->aryShops().isEmpty());
    EXPECT_TRUE(ui::user::isReachable(search->backgroudView())) << "暂无附近服务点信息";
    // A search without a result is told by the view behind the list and not by an alert.
    EXPECT_TRUE(messagesOnScreen().isEmpty());
    save("shops-search-nothing-found");
    platform::Kits::setWebGeocoder(&kits.webGeocoder);
}

// A phone reading English: the picker offers the region database's English
// names, and the web geocoder finds each chosen district as Google does, so
// the search asks for the points where that district lies and shows its
// answer, not the list of the search before it.
TEST_F(RegionalShopsToolsEndToEndTest, ADistrictChosenByItsEnglishNameIsSearchedWhereItLies)
{
    ASSERT_NO_FATAL_FAILURE(startInHongKong(QStringLiteral("en")));
    platform::HttpWebGeocoder geocoder{QUrl(server->rootUrl())};
    platform::Kits::setWebGeocoder(&geocoder);
    auto* search = new TRVShopSearchViewController_HMT;
    open(search);
    // Latitude and longitude joined by a comma, the same form as the text built from the
    // district's position below.
    const auto lastAsked = [this] {
        const auto last = server->requestLog().last(QStringLiteral("store.nearList"));
        return last ? last->params.value(QStringLiteral("latitude")).toString() + u',' +
                          last->params.value(QStringLiteral("longitude")).toString()
                    : QString();
    };
    // The order of the cases matters: the first finds points and the second finds none, so points
    // left over from Macau would show up in the Taiwan case. Swapped, the cases would not notice
    // that.
    const struct
    {
        QStringList names; // as the picker offers them
        // The district's id in the gazetteer, which gives the expected position without going
        // through the names under test.
        const char* district;
        bool pointsThere;
    } cases[] = {
        {{QStringLiteral("Macau"), QStringLiteral("Macau Peninsula"), QStringLiteral("Sé")}, "8530101", true},
        {{QStringLiteral("Taiwan"), QStringLiteral("Changhua County"), QStringLiteral("Tianzhong Town")}, "8861207", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.join(u' ').toStdString());
        const platform::GazetteerPlace* district = nullptr;
        // Goes through the places and keeps the address of the one whose id matches; without a
        // match the pointer stays null and the next check stops the test.
        for (const platform::GazetteerPlace& p : platform::Gazetteer::bundled().places())
            district = p.id == QLatin1String(c.district) ? &p : district;
        ASSERT_NE(district, nullptr);
        ASSERT_TRUE(ui::user::tap(search->regionButton()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        ASSERT_TRUE(choosePlaces(stack, c.names, 1));
        EXPECT_EQ(search->regionLabel()->text(), c.names.last());
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        // Return is pressed with no keyword typed, so the position asked for has to come from the
        // chosen district alone.
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        const QString there = QString::asprintf("%lf,%lf", district->latitude, district->longitude);
        ASSERT_TRUE(testing_support::waitUntil([&] {
            ui::user::settle();
            return lastAsked() == there;
        })) << "asked at " << lastAsked().toStdString() << ", not at " << there.toStdString();
        waitIdle(1000);
        EXPECT_EQ(!search->aryShops().isEmpty(), c.pointsThere);
        for (const TRVShopSummaryItemOutputUIData& shop : search->aryShops()) {
            // The points found are placed by their own coordinates and compared at the level of
            // the country, which is coarse enough for points near the district but still catches a
            // list that belongs to another case.
            const platform::GazetteerChain at = platform::Gazetteer::bundled().placeAt(
                shop.latitude().value_or(QString()).toDouble(), shop.longitude().value_or(QString()).toDouble());
            EXPECT_EQ(at.country, platform::Gazetteer::bundled().chainOf(district->parent).country)
                << shop.storeID().value_or(QString()).toStdString() << " is not near the district searched";
        }
        // The empty view and the list have to exclude each other, so the same flag is checked in
        // the opposite sense.
        EXPECT_EQ(ui::user::isReachable(search->backgroudView()), !c.pointsThere) << "暫無附近服務點信息";
        EXPECT_TRUE(messagesOnScreen().isEmpty());
    }
    save("shops-search-english");
    platform::Kits::setWebGeocoder(&kits.webGeocoder);
}

// The choice is opened here as a received row's "服务点自取" opens it; the
// whole path from the row is the next test.
TEST_F(RegionalShopsToolsEndToEndTest, ASelfPickUpPointFoundByTheSearchInSelectMode)
{
    ASSERT_NO_FATAL_FAILURE(startInHongKong());
    // The web geocoder asks the stand-in server, as the run script points it.
    platform::HttpWebGeocoder geocoder{QUrl(server->rootUrl())};
    platform::Kits::setWebGeocoder(&geocoder);
    auto* choice = new TRVShopTransferViewController_HK;
    // Set before the screen opens. The number is passed on from the choice through the search to
    // the detail, where it is checked again.
    choice->setWaybillID(QStringLiteral("852000000001"));
    open(choice);
    // The nearby points and the member's own points are two lists, so the wait is for both to be
    // filled.
    ASSERT_TRUE(waitFor([choice] { return !choice->shops().isEmpty() && !choice->myShops().isEmpty(); }));
    ui::user::settle();
    save("choice");

    ASSERT_TRUE(ui::user::tap(visibleBarButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* search = top<TRVShopSearchViewController_HMT>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->bSelecteShop());
    ASSERT_TRUE(ui::user::tap(search->regionButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_NE(top<TRVAddressPickerViewController>(), nullptr);
    ASSERT_TRUE(choosePlaces(stack, {"香港", "九龍", "油尖旺區"}, 1));
    EXPECT_EQ(search->regionLabel()->text(), QStringLiteral("油尖旺區"));
    ASSERT_TRUE(ui::user::tap(search->descTextField()));
    ui::user::type(search->descTextField(), QStringLiteral("太子"));
    ui::user::pressKey(search->descTextField(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([search] { return !search->aryShops().isEmpty(); }));
    ui::user::settle();
    // The two taps below rely on this order: the first row is a point that refuses self pick-up
    // and the second one accepts it.
    EXPECT_EQ(search->aryShops()[0].storeID(), QStringLiteral("S2003")) << "the point nearest the keyword first";
    save("search-select-mode");

    ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 0})));
    // The refusal keeps the user on the search: one alert with this text and no detail. It has to
    // be closed before the second row can be tapped.
    EXPECT_EQ(messagesOnScreen(), QStringList{TRVLocalizedString("该服务点不支持自取")});
    save("search-refusal");
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    ASSERT_TRUE(ui::user::tap(search->tableview()->cellForRow({0, 1})));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->bSelectShop());
    EXPECT_EQ(detail->waybillID(), QStringLiteral("852000000001"));
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    ui::user::settle();
    // The pointer is checked first because the button is then tested for being reachable, not
    // merely for existing.
    ASSERT_NE(detail->sureButton(), nullptr);
    EXPECT_TRUE(ui::user::isReachable(detail->sureButton())) << "选此服务点";
    save("detail-select-mode");
    platform::Kits::setWebGeocoder(&kits.webGeocoder);
}

// From the home's "寄来快件": an undelivered row's "服务点自取" opens the
// choice, a nearby point that keeps waybills opens in select mode, and
// "选此服务点" holds the waybill there through the Hong Kong change; the
// screens go back to the received list, whose row then names the point and
// opens its regional detail.
TEST_F(RegionalShopsToolsEndToEndTest, AReceivedWaybillIsHeldAtThePointChosenAndItsRowNamesIt)
{
    const QString number = QStringLiteral("812345678904");
    ASSERT_NO_FATAL_FAILURE(startInHongKong());
    auto* home = qobject_cast<TRVHomeViewController_HMT*>(stack->topViewController());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("receiveTile"))));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* list = top<TRVReciveViewController_HK>();
    ASSERT_NE(list, nullptr);
    // Finds the row by its waybill number and not by a fixed index, since the list is filled
    // asynchronously and loaded again after the change. The result is -1 while the waybill is not
    // there.
    const auto rowOf = [list, &number] {
        const auto rows = list->rows();
        for (int row = 0; row < rows.size(); ++row)
            if (rows[row].waybillID() == number)
                return row;
        return -1;
    };
    // Scrolls to the row and settles before asking for its cell. The return type is written out
    // because the null and the pointer returns would otherwise be deduced as different types. A
    // cell of another class also gives null.
    const auto cell = [list, &rowOf]() -> TRVReciveUnSignedCell_HK* {
        const int row = rowOf();
        if (row < 0)
            return nullptr;
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        return qobject_cast<TRVReciveUnSignedCell_HK*>(list->tableview()->cellForRow({0, row}));
    };
    ASSERT_TRUE(waitFor([&rowOf] { return rowOf() >= 0; }));
    waitIdle();
    TRVReciveUnSignedCell_HK* row = cell();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->servicePointLabel()->text().isEmpty()) << "no point chosen yet";
    save("self-pick-up-received");

    ASSERT_TRUE(ui::user::tap(row->selectServicePointButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* choice = top<TRVShopTransferViewController_HK>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->waybillID(), number);
    ASSERT_TRUE(waitFor([choice] { return !choice->shops().isEmpty() && !choice->myShops().isEmpty(); }));
    waitIdle();
    save("self-pick-up-choice");
    // Takes the first nearby point whose service content is not "1"; the loop ends as soon as
    // keeps is set. If point 0 has "1" and point 1 something else, keeps becomes 1.
    int keeps = -1;
    for (int index = 0; index < choice->shops().size() && keeps < 0; ++index)
        if (choice->shops()[index].serviceContent() != QStringLiteral("1"))
            keeps = index;
    ASSERT_GE(keeps, 0) << "a nearby point that keeps waybills";
    // A copy, because the choice screen leaves the stack after the change while the point's name
    // and ids are still compared at the end of the test.
    const TRVShopItemOutputUIData point = choice->shops()[keeps];
    // The nearby points are section 1 of the table, in the order of shops(), so the index found
    // above is also the row.
    ASSERT_TRUE(tapRow(choice->tableView(), keeps, 1));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* detail = top<TRVShopDetailsViewController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    waitIdle();
    ASSERT_TRUE(ui::user::isReachable(detail->sureButton())) << "选此服务点";
    save("self-pick-up-detail");

    ASSERT_TRUE(ui::user::tap(detail->sureButton()));
    ASSERT_TRUE(waitFor([this] { return server->requestLog().last(QStringLiteral("hk.waybillChange")).has_value(); }));
    // The request is compared with the copied point, so the check covers the way from the tapped
    // row through the detail to the server.
    const auto change = server->requestLog().last(QStringLiteral("hk.waybillChange"));
    EXPECT_EQ(change->params.value("changeType").toString(), QStringLiteral("1"));
    EXPECT_EQ(change->params.value("countryCode").toString(), QStringLiteral("852"));
    EXPECT_EQ(change->params.value("waybillNo").toString(), number);
    EXPECT_EQ(change->params.value("store_id").toString(), point.storeID().value_or(QString()));
    EXPECT_EQ(change->params.value("deptCode").toString(), point.deptCode().value_or(QString()));
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("waybill.change")).has_value()) << "not the mainland change";
    // Three things follow one another here: the answer to the change, the way back through the
    // screens, and the list loading again. Each has its own wait, and the checks below need the
    // last one done.
    waitIdle();
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    waitIdle();
    // Compares the pointers, so it has to be the very list the path started from and not a new one
    // pushed on top.
    ASSERT_EQ(stack->topViewController(), list) << "back on the received list";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no alert after a change that went through";
    // The cell is fetched again, because the reloaded table may show the waybill in another row or
    // another cell than the one held from before.
    row = cell();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->servicePointLabel()->text(), point.storeName().value_or(QString()));
    EXPECT_TRUE(row->servicePointLabel()->isVisible());
    save("self-pick-up-received-after");

    // The row's point opens that point's regional detail.
    ASSERT_TRUE(ui::user::tap(row->showServicePointButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* held = top<TRVShopDetailsViewController_HMT>();
    ASSERT_NE(held, nullptr) << "the regional point detail";
    // The id shows that the row leads to the point that was chosen, not just to some point's
    // detail.
    EXPECT_EQ(held->storeID(), point.storeID().value_or(QString()));
    ASSERT_TRUE(waitFor([held] { return held->storeDetail().has_value(); }));
    waitIdle();
    save("self-pick-up-point-detail");
}

} // namespace
