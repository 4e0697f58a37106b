// The service-point screens against the stand-in server, with the location
// and the map search faked: the map's locating run, pins, card and route;
// the rows and the nearby list.
#include "ShopScreensTestSupport.h"
#include "AddressPickerTestSupport.h"
#include "ShopTestSupport.h"
#include "ScreenLayoutTestSupport.h"
#include "PaintedTextChecks.h"
#include "WordBreakChecks.h"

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
#include "location/Gazetteer.h"
#include "overlays/ChoiceView.h"
#include "server/DevServer.h"
#include "store/Store.h"
#include "testing/Snapshot.h"
#include "web/UrlOpener.h"

#include <functional>

using namespace shop_testing;
using namespace shop_screens_testing;

namespace {

// Follows one locating run from the empty map to a phone call. The fix leads to a request to the
// server, the answer brings the pins, the selected pin fills the card, and the card's button asks
// before it dials.
TEST_F(ShopScreensTest, TheMapPinsTheNearestPointsAndShowsTheFirstOnItsCard)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    // The clock passes the map's setup delay first, so the empty card and the visible cover belong
    // to a map that is set up and still waits for points.
    advance(TRVShopMapViewController::SetupDelayMs);
    EXPECT_EQ(map->shopInfoHeight(), 0) << "no card before a point";
    EXPECT_TRUE(map->coverView()->isVisible());

    locateAt(map, kZhangjiang, QStringLiteral("021"));
    // Reads the last request the server logged for this method. The result may be empty, so it is
    // asserted before it is used.
    const auto asked = server->requestLog().last(QStringLiteral("store.nearList"));
    ASSERT_TRUE(asked);
    // The fix came with "021". This is the map's form of the code, which drops the first
    // character; the search form would have kept "021".
    EXPECT_EQ(asked->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("21"))
        << "the city code without its first character";
    EXPECT_EQ(asked->params.value(QStringLiteral("latitude")).toString(), QStringLiteral("31.203500"));
    // Five points are asked for, but only two come back, so the counts below follow the answer and
    // not the page size.
    EXPECT_EQ(asked->params.value(QStringLiteral("pageSize")).toString(), QStringLiteral("5"));

    ASSERT_EQ(map->aryNearShops().size(), 2);
    EXPECT_EQ(map->mapView()->annotations().size(), 2);
    // Nobody has tapped yet: the map selects the first pin by itself, and the card follows that
    // selection.
    EXPECT_EQ(map->mapView()->selectedAnnotation(), map->nearAnnotations().first()) << "the first is selected";
    EXPECT_EQ(map->shopInfoHeight(), TRVShopMapViewController::CardHeight);
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东张江服务点"));
    // The fix lies on the first point itself, hence no distance.
    EXPECT_EQ(map->distanceLabel()->text(), QStringLiteral("0m"));
    EXPECT_EQ(shownServiceIcons(map), 3) << "every service the first point offers";
    EXPECT_FALSE(map->coverView()->isVisible());
    // The points have arrived before the time limit, so the timer has to be stopped; left running,
    // it could still report a failed fix.
    EXPECT_FALSE(map->isLocateTimerRunning());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    advance(ui::MapView::AnimationMs); // the map moves to the selected pin
    save("shop-map");

    // The second pin shows the second point.
    auto* second = map->mapView()->viewForAnnotation(map->nearAnnotations()[1]);
    // Asserted because the view of an annotation can be null, and the next line taps it.
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ui::user::tapAnnotation(second));
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东世纪公园便利店"));
    // The first point shows three icons and this one two. If the card did not clear the old icons,
    // the third would still be counted here.
    EXPECT_EQ(shownServiceIcons(map), 2) << "never the icons of the point before";

    // Calling asks first; "呼叫" dials.
    ASSERT_TRUE(ui::user::tap(map->callButton()));
    // Alerts are read as title, bar, message. This one has no title, so the text starts with the
    // bar.
    EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("|021-50800011")}));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("呼叫")));
    // Exactly one address must have been opened before the first is read; none would mean that the
    // button did not dial, and two that it dialled twice.
    ASSERT_EQ(opener.openedUrls().size(), 1);
    EXPECT_EQ(opener.openedUrls().first(), ui::UrlOpener::urlFromString(QStringLiteral("tel://021-50800011")));
}

// Choosing the second pin makes it the goal of the route. The test checks the question that goes
// to the map search, answers it by hand with two steps that do not meet, and then looks at the
// lines the map draws.
TEST_F(ShopScreensTest, TheWalkingRouteIsAskedFromTheFixAndDrawnWithDashesOverGaps)
{
    auto* map = new TRVShopMapViewController;
    show(map);
    locateAt(map, kZhangjiang, QStringLiteral("021"));
    ASSERT_TRUE(ui::user::tapAnnotation(map->mapView()->viewForAnnotation(map->nearAnnotations()[1])));
    ASSERT_TRUE(ui::user::tap(map->searchShopButton()));
    // Picks the fake search that received a route question. The same kit also takes the reverse
    // geocoding of the fix, so the kind has to be named.
    platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::Route);
    ASSERT_NE(search, nullptr);
    const platform::NavigationSearchRequest request = search->navigationRequests().last();
    EXPECT_EQ(request.searchType, 17);
    // Both ends are moved from the stored coordinates in the same way: the latitude 31.2035 that
    // went to the server is 31.205711 here, and the point's 31.2165 becomes 31.218652. Moving one
    // end without the other would put the route beside the pins.
    EXPECT_EQ(request.origin, (platform::SearchPoint{31.205711f, 121.586095f}));
    // The Century Park point, kept at 31.2165, 121.5513 as the mainland map shows it.
    EXPECT_EQ(request.destination, (platform::SearchPoint{31.218652f, 121.547025f}));

    // The first step ends at 31.2100, 121.5700 and the second starts at 31.2110, 121.5690. This
    // gap is what calls for the dashed link.
    platform::RouteStep first;
    first.polyline = {{31.2035f, 121.5903f}, {31.2100f, 121.5700f}};
    platform::RouteStep second;
    second.polyline = {{31.2110f, 121.5690f}, {31.2165f, 121.5513f}};
    platform::RoutePath path;
    path.steps = {first, second};
    platform::Route route;
    route.paths = {path};
    // The fake reports whether the answer could be given. Settling afterwards lets the map work
    // through it before its overlays are read.
    ASSERT_TRUE(search->answerNavigation({route}));
    ui::user::settle();
    const QList<ui::MapPolylinePtr> lines = map->mapView()->overlays();
    ASSERT_EQ(lines.size(), 3) << "two steps and the dashed link between them";
    int dashed = 0;
    for (const ui::MapPolylinePtr& line : lines) {
        // The colours and dashes are not kept in the line itself; they come from the map screen
        // when it is asked for the renderer of a line.
        const auto stroke = map->rendererForOverlay(map->mapView(), line);
        ASSERT_TRUE(stroke);
        EXPECT_EQ(stroke->strokeColor, QColor(Qt::magenta));
        EXPECT_EQ(stroke->lineWidth, 4);
        // The connector flag marks the link over a gap. It shares the colour and width of the
        // steps and differs in its dashes, 5 drawn and 10 left open.
        if (line->connector) {
            ++dashed;
            EXPECT_EQ(stroke->dashPattern, (QList<qreal>{5, 10}));
        }
    }
    // The pattern is checked only for connectors, so without this count the loop would pass even
    // if no line were one.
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
        // Whether the map is left one millisecond before the timeout would fire.
        bool leaveFirst;
        QStringList alerts;
    } cases[] = {
        {"shown", false, {QStringLiteral("消息|定位失败")}},
        {"left", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map needs a screen beneath it, so that popping it has somewhere to return to.
        auto* host = new TRVShopViewController;
        show(host);
        // Owned here, so that leaving only detaches it and the test can still ask it.
        QObject owner;
        auto* map = new TRVShopMapViewController(&owner);
        navigation->pushViewController(map, false);
        ui::user::settle();
        ASSERT_TRUE(map->isLocateTimerRunning());
        // Stops one millisecond short of the limit: no alert may show yet, and the timer must
        // still be waiting when the second case leaves the screen.
        advance(TRVShopMapViewController::LocateTimeoutMs - 1);
        EXPECT_TRUE(alertsOnScreen().isEmpty());
        if (c.leaveFirst) {
            navigation->popViewController(false);
            ui::user::settle();
            EXPECT_FALSE(map->isLocateTimerRunning());
        }
        // This last millisecond reaches the limit. The full period after it shows that the shown
        // map alerts once and not again, and that the map left behind stays silent.
        advance(1);
        advance(TRVShopMapViewController::LocateTimeoutMs);
        EXPECT_EQ(alertsOnScreen(), c.alerts);
        // No fix was delivered in either case, so there is no position to look an address up for.
        EXPECT_TRUE(searchThatAsked(kits.mapSearch, Asked::ReGeocode) == nullptr) << "nothing to geocode";
        // Clears the alert away, otherwise the next case would find it on screen and count it as
        // its own.
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            choice->dismissWithClickedButtonIndex(0, false);
        // The second case has popped the map already. In the first it is still on top and has to
        // come off before its owner goes out of scope at the end of the round and deletes it.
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
    // 22 metres is more than the 9 within which two fixes count as settled, so the map has to go
    // on waiting.
    kits.location.deliver({kZhangjiang.latitude + 0.0002, kZhangjiang.longitude}); // about 22 m
    ui::user::settle();
    EXPECT_EQ(searchThatAsked(kits.mapSearch, Asked::ReGeocode), nullptr) << "not settled yet";
    // The time runs out with fixes at hand. The same timeout that alerts when there is none now
    // takes the latest fix and goes on.
    advance(TRVShopMapViewController::LocateTimeoutMs);
    platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::ReGeocode);
    ASSERT_NE(search, nullptr);
    // The expected place is the second fix, not the first and not a mean of the two, narrowed to
    // single precision because that is what a search point holds.
    EXPECT_EQ(search->reGeocodeRequests().last().location,
              (platform::SearchPoint{static_cast<float>(kZhangjiang.latitude + 0.0002),
                                     static_cast<float>(kZhangjiang.longitude)}));
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << "a fix came, so the timeout is no failure";
}

// A reused row shows only its own point.
TEST(ShopRowsTest, AReusedRowShowsNothingOfThePointBefore)
{
    // A point with its texts, services and payment filled in, so that each part of the row has
    // something that could be left over.
    TRVShopSummaryItemOutputUIData near;
    near.setStoreName(QStringLiteral("浦东张江服务点"));
    near.setAddress(QStringLiteral("上海市浦东新区张江路88号"));
    near.setDistance(QStringLiteral("2500"));
    near.setServiceContent(QStringLiteral("3"));
    near.setSupportPay(QStringLiteral("1"));
    // Has no address, services or payment, and its distance is an empty text. Whatever the row
    // shows beyond the name must be its own fallback or nothing.
    TRVShopSummaryItemOutputUIData bare;
    bare.setStoreName(QStringLiteral("无名点"));
    bare.setDistance(QStringLiteral(""));

    const struct
    {
        const char* name;
        // The two rows are different classes with a common base, so each case brings a function
        // that makes its own kind.
        std::function<TRVShopCellBase*()> make;
        QString firstDistance;
        QString bareAddress;
        // The two rows write an empty distance differently, as the distance rules do: a bare "m"
        // in the list, nothing in the near row.
        QString bareDistance;
    } rows[] = {
        {"list", [] { return new TRVShopListTableViewCell; }, QStringLiteral("2.5km"), QStringLiteral("暂无地址详细信息"),
         QStringLiteral("m")},
        {"near", [] { return new TRVShopNearTableViewCell; }, QStringLiteral("2500m"), QStringLiteral("没有获取到地址信息"),
         QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The cell is made without a parent, so the test owns it and deletes it at the end of the
        // round.
        std::unique_ptr<TRVShopCellBase> cell(row.make());
        cell->setDataShopinfo(near);
        EXPECT_EQ(cell->distanceLabel()->text(), row.firstDistance);
        // Proves that the first point did set an icon. Without this, the empty icons at the end
        // could mean that none was ever drawn.
        EXPECT_FALSE(cell->shopContentImageViews()[0]->image().isNull());
        // The same cell is filled a second time, as a table does when it reuses a row.
        cell->setDataShopinfo(bare);
        EXPECT_EQ(cell->shopNameLabel()->text(), QStringLiteral("无名点"));
        EXPECT_EQ(cell->shopAddressLabel()->text(), row.bareAddress);
        EXPECT_EQ(cell->distanceLabel()->text(), row.bareDistance) << "never the distance of the point before";
        // Covers each icon place, also those that the first point may not have used.
        for (ui::ImageView* icon : cell->shopContentImageViews())
            EXPECT_TRUE(icon->image().isNull());
    }
}

// Builds a list answer without points. The message is set only when one is given, so that an
// answer without words keeps its message unset.
TRVShopListOutputUIData listAnswer(const QString& status, const QString& message = {})
{
    TRVShopListOutputUIData answer;
    answer.setStatus(status);
    if (!message.isEmpty())
        answer.setMessage(message);
    return answer;
}

// An answer that brings no point, and the alerts it leaves on screen.
struct PointlessAnswer
{
    const char* name;
    // "1" is success, and an empty status stands for an exchange that failed before the server
    // could say anything.
    QString status;
    QStringList alerts;
};

// Refusals keep the pins; "0" and "2" say the server's words, an empty
// status (a failed exchange) says nothing; an empty list clears the pins
// but keeps the card.
TEST_F(ShopScreensTest, ListAnswersThatBringNoPointsKeepTheCard)
{
    // The map first gets its two pins and its card in the ordinary way, so there is something that
    // a bad answer could wrongly take away.
    auto* map = new TRVShopMapViewController;
    show(map);
    locateAt(map, kZhangjiang, QStringLiteral("021"));
    const PointlessAnswer refusals[] = {
        {"refused", QStringLiteral("0"), {QStringLiteral("|暂无服务")}},
        {"refused too", QStringLiteral("2"), {QStringLiteral("|暂无服务")}},
        {"failed exchange", QString(), {}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        map->registDataControllerListener();
        // The same words go into each answer, also into the failed exchange. There they must not
        // be shown, which proves that the status decides and not the presence of a message.
        const TRVShopListOutputUIData answer = listAnswer(r.status, QStringLiteral("暂无服务"));
        // The map keeps the tickets of the requests it waits for. Holding one and putting it on
        // the answer makes this hand-made answer count as the reply to a request of the map.
        answer.setTicket(map->answerTickets().hold(TRVAnswerTicket(9001))); // the answer to its own request
        // The handler is called directly, without an exchange with the server, so the status can
        // be chosen freely.
        map->TRVDataController_GetShopListDidFinished(&answer);
        ui::user::settle();
        EXPECT_EQ(alertsOnScreen(), r.alerts);
        EXPECT_EQ(map->mapView()->annotations().size(), 2) << "the pins stay";
        // Closes the alert so that the next refusal is judged by its own alerts alone.
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            choice->dismissWithClickedButtonIndex(0, false);
        ui::user::settle();
    }
    // A success with no results is no refusal: the server has said that nothing is near, so the
    // old pins are wrong now and have to go.
    const TRVShopListOutputUIData empty = listAnswer(QStringLiteral("1"));
    empty.setTicket(map->answerTickets().hold(TRVAnswerTicket(9002)));
    map->TRVDataController_GetShopListDidFinished(&empty);
    ui::user::settle();
    EXPECT_TRUE(map->mapView()->annotations().isEmpty());
    // The card stays open with the last point although its pin is gone. Pins and card are
    // therefore not cleared together.
    EXPECT_EQ(map->shopInfoHeight(), TRVShopMapViewController::CardHeight);
    EXPECT_EQ(map->shopNameLabel()->text(), QStringLiteral("浦东张江服务点")) << "the card keeps its point";
}

// The self pick-up choice's answers that bring no point (a refusal, a failed
// exchange) leave its rows as they were: nothing is laid out again, and a
// refusal says the server's words.
TEST_F(ShopScreensTest, SelfPickupAnswersThatBringNoPointLeaveTheRowsAsTheyWere)
{
    // Wraps the screen so that requests for row heights are counted. A table asks for heights when
    // it lays its rows out, so a count of 0 shows that it was left alone.
    auto* choice = new HeightsAskedOf<TRVShopTransferViewController>;
    choice->setWaybillID(QStringLiteral("612345678902"));
    show(choice);
    const TRVHttpQueue& queue = facade.service.httpQueue();
    // The screen sends requests of its own when it opens. They have to be answered first, or a
    // late answer could replace the rows that the test is about to put in.
    ASSERT_TRUE(waitFor([&queue] { return queue.activeOperationCount() == 0; })) << "the choice's own requests answered";
    ui::user::settle();
    QList<TRVShopTransferItemOutputUIData> proposed;
    QList<TRVShopSummaryItemOutputUIData> followed;
    // Three points for each of the two lists, with ids from T0 to T2 and from M0 to M2, so that
    // the lists cannot be mistaken for each other.
    for (int i = 0; i < 3; ++i) {
        TRVShopTransferItemOutputUIData point;
        point.setStoreID(QStringLiteral("T%1").arg(i));
        point.setStoreName(QStringLiteral("张江第%1服务点").arg(i + 1));
        proposed << point;
        TRVShopSummaryItemOutputUIData mine;
        mine.setStoreID(QStringLiteral("M%1").arg(i));
        mine.setStoreName(QStringLiteral("我关注的第%1服务点").arg(i + 1));
        followed << mine;
    }
    // The rows are filled through the same handlers that later get the refusals, so the screen is
    // in the state that a real success leaves.
    TRVShopTransferListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    page.setStores(proposed);
    page.setTicket(choice->answerTickets().hold(TRVAnswerTicket(9101)));
    choice->TRVDataController_GetTransferDeliveryShopListDidFinished(&page);
    TRVShopListOutputUIData mine = listAnswer(QStringLiteral("1"));
    mine.setResults(followed);
    mine.setTicket(choice->answerTickets().hold(TRVAnswerTicket(9102)));
    choice->TRVDataController_GetMyShopListDidFinished(&mine);
    ui::user::settle();
    // The counts are taken from the screen instead of being assumed to be 3, as its lists may hold
    // more than the points handed in. What matters is that they stay the same.
    const qsizetype proposedBefore = choice->shops().size();
    const qsizetype followedBefore = choice->myShops().size();
    ASSERT_GE(proposedBefore, 3);
    ASSERT_GE(followedBefore, 3);

    const PointlessAnswer refusals[] = {
        {"refused", QStringLiteral("0"), {QStringLiteral("|暂无服务")}},
        {"failed exchange", QString(), {}},
    };
    // Raised before each use, so the four answers below carry 9201 to 9204 and none shares a
    // ticket with another.
    quint64 ticket = 9200;
    for (const auto& r : refusals) {
        // Each kind of failure goes once to each list, as the two lists have separate handlers and
        // either could go wrong alone.
        for (const bool ofFollowed : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (ofFollowed ? ", followed points" : ", proposed points"));
            // Set back right before the answer, so that heights asked for while the rows were
            // filled or an alert was closed do not count.
            choice->heightsAsked = 0;
            if (ofFollowed) {
                const TRVShopListOutputUIData answer = listAnswer(r.status, QStringLiteral("暂无服务"));
                answer.setTicket(choice->answerTickets().hold(TRVAnswerTicket(++ticket)));
                choice->TRVDataController_GetMyShopListDidFinished(&answer);
            } else {
                // The proposed points come in an answer type of their own, so listAnswer cannot
                // build this one.
                TRVShopTransferListOutputUIData answer;
                answer.setStatus(r.status);
                answer.setMessage(QStringLiteral("暂无服务"));
                answer.setTicket(choice->answerTickets().hold(TRVAnswerTicket(++ticket)));
                choice->TRVDataController_GetTransferDeliveryShopListDidFinished(&answer);
            }
            ui::user::settle();
            EXPECT_EQ(alertsOnScreen(), r.alerts);
            // Both lists are checked after either answer: a refusal for one must not empty the
            // other.
            EXPECT_EQ(choice->shops().size(), proposedBefore);
            EXPECT_EQ(choice->myShops().size(), followedBefore);
            EXPECT_EQ(choice->heightsAsked, 0) << "no row laid out again";
            // The loading view may not have been made at all, or it may be hidden; both mean that
            // the user is no longer kept waiting.
            EXPECT_TRUE(!choice->loadingView() || !choice->loadingView()->isVisible()) << "the wait ends";
            for (ui::ChoiceView* alert : ui::user::choicesOnScreen())
                alert->dismissWithClickedButtonIndex(0, false);
            ui::user::settle();
        }
    }
}

// Where no point stands near and no district's centre lies in the map's small
// view (the middle of Nanjing, of Chongqing), the map still names the district
// the user stands in, drawn on its ground.
TEST_F(ShopScreensTest, TheMapNamesTheDistrictItShowsWhereNoCentreIsInView)
{
    const struct
    {
        const char* name;
        platform::GeoCoordinate where;
        const char* citycode;
    } places[] = {
        {"Xinjiekou, Nanjing", {32.0415, 118.7784}, "025"},
        {"Jiefangbei, Chongqing", {29.5570, 106.5770}, "023"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        auto* map = new TRVShopMapViewController;
        show(map);
        // A fatal failure inside a helper ends only the helper. This wrapper ends the test as
        // well, so nothing below runs on a map that was never located.
        ASSERT_NO_FATAL_FAILURE(settleAt(kits, place.where, QString::fromLatin1(place.citycode)));
        // First the request has to reach the server, then its answer has to come back. Waiting
        // only for an empty queue could succeed before anything was sent.
        ASSERT_TRUE(waitFor([this] { return server->requestLog().last(QStringLiteral("store.nearList")).has_value(); }));
        ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
        // The map glides to its place, and its centre is meaningful only once that movement is
        // over.
        advance(ui::MapView::AnimationMs);
        ui::MapView* view = map->mapView();
        ASSERT_LT(platform::distanceInMeters(view->centerCoordinate(), place.where), 2000) << "the map is by the user";
        // The district is looked up at the centre of the map and not at the user's position, since
        // the name belongs to the ground on view. The distance check before this keeps the two
        // close together.
        const platform::GazetteerChain here = platform::Gazetteer::bundled().placeAt(
            view->centerCoordinate().latitude, view->centerCoordinate().longitude);
        // The lookup can come back without a district, and the next line reads its name.
        ASSERT_NE(here.district, nullptr);
        // Exactly one name, and the right one: a neighbouring district named as well would also
        // fail.
        EXPECT_EQ(view->namesShown(), QStringList{here.district->name()});
        // Drawn: the ground differs from the same ground with its names taken away.
        const QImage drawn = ui::renderView(view);
        // Keeps the names, because the comparison takes them off the map and the picture saved
        // afterwards needs them back.
        const QList<ui::MapView::GroundName> names = view->groundNames();
        view->setGroundNames({});
        EXPECT_NE(ui::renderView(view), drawn) << "the name is drawn";
        view->setGroundNames(names);
        // The third character of the code tells the places apart: "025" saves the Nanjing picture
        // and "023" the Chongqing one.
        save(place.citycode[2] == '5' ? "shop-map-nanjing" : "shop-map-chongqing");
    }
}

// The nearby list shows what the map handed it; its route buttons open the
// single-point map only for an opener that follows routes.
TEST_F(ShopScreensTest, TheNearbyListOpensRoutesOnlyForAnOpenerThatDrawsThem)
{
    TRVShopSummaryItemOutputUIData shop;
    shop.setStoreID(QStringLiteral("S1002"));
    shop.setStoreName(QStringLiteral("浦东世纪公园便利店"));
    shop.setLatitude(QStringLiteral("31.2165"));
    shop.setLongitude(QStringLiteral("121.5513"));
    // 3981 metres is above 1000, so the row writes 3.981 km with one decimal, "4.0km".
    shop.setDistance(QStringLiteral("3981"));
    // Not shown here; it serves only as the delegate that the list asks to follow a route.
    TRVShopMapViewController opener;
    const struct
    {
        const char* name;
        QList<TRVShopSummaryItemOutputUIData> shops;
        // Null stands for an opener that does not follow routes. The list has to cope with it, and
        // its button then opens nothing.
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
        // With no shops there is no row and no button to tap, so the case ends with the empty
        // view.
        if (c.shops.isEmpty())
            continue;
        auto* row = qobject_cast<TRVShopListTableViewCell*>(list->tableview()->cellForRow({0, 0}));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->distanceLabel()->text(), QStringLiteral("4.0km"));
        ASSERT_TRUE(ui::user::tap(row->gotoButton()));
        // Pages open after a short delay. The case without a follower waits just as long, so a
        // page that opened late would be caught there too.
        advance(TRVPageUtility::DelayMs);
        // The cast gives null when another screen is on top, so one line answers whether the route
        // map opened.
        auto* map = qobject_cast<TRVShopDetailsMapViewController*>(navigation->topViewController());
        EXPECT_EQ(map != nullptr, c.routeOpens);
        if (map) {
            ASSERT_TRUE(map->storeDetail());
            EXPECT_EQ(map->storeDetail()->storeName(), QStringLiteral("浦东世纪公园便利店"));
            EXPECT_TRUE(map->bShowGotoShop());
            ASSERT_EQ(map->mapView()->annotations().size(), 1);
            // The pin's latitude is the shop's text read in single precision and widened again;
            // comparing with the double 31.2165 would fail.
            EXPECT_EQ(map->mapView()->annotations().first()->coordinate.latitude, static_cast<double>(31.2165f));
        }
    }
}

// Locating fails again and again while no position is known: the user is
// told once, in the region's words, and again only on the next visit.
TEST_F(ShopScreensTest, TheMapTellsOnceThatNoPositionIsKnown)
{
    auto* host = new TRVShopViewController;
    show(host);
    // Owns the map across both visits, so that popping only detaches it. The second visit uses the
    // same object, which is what shows that the "told once" state starts afresh.
    QObject owner;
    auto* map = new TRVShopMapViewController(&owner);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        navigation->pushViewController(map, false);
        ui::user::settle();
        // Five failures a second apart make up one visit. The check after the loop expects a
        // single alert, so the four later failures must add none.
        for (int second = 0; second < 5; ++second) {
            kits.location.fail();
            advance(1000);
        }
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|暂时无法获取您的位置，请稍后再试")}));
        if (visit == 0)
            save("shop-map-no-position");
        // Closes the alert before leaving, so the one found on the second visit can only be new.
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
    // Takes the second pin on purpose: the first is selected from the start, so an arrow that
    // opened the wrong point would go unnoticed with it.
    ASSERT_TRUE(ui::user::tapAnnotation(map->mapView()->viewForAnnotation(map->nearAnnotations()[1])));
    advance(ui::MapView::AnimationMs);
    auto* callout = map->mapView()->findChild<ui::MapCalloutBubble*>();
    ASSERT_NE(callout, nullptr);
    ASSERT_TRUE(callout->isVisible());
    EXPECT_EQ(callout->title(), QStringLiteral("浦东世纪公园便利店"));
    // The arrow has to be there before its rectangle is used as a target.
    ASSERT_TRUE(callout->hasDisclosure());
    save("shop-map-callout");
    // Taps the middle of the arrow, not the body of the callout.
    ASSERT_TRUE(ui::user::tap(callout, callout->disclosureRect().center()));
    advance(TRVPageUtility::DelayMs);
    auto* detail = qobject_cast<TRVShopDetailsViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    // The id belongs to the second point, so the callout handed on the point of its own pin.
    EXPECT_EQ(detail->storeID(), QStringLiteral("S1002"));
}

// A point named after a long district, at a long address and with its hours
// written out: wherever it shows (the map's card, the nearby list's row, the
// detail) its texts wrap between their words, the card, the row and the
// page grow for them and what lies under them moves down, and nothing is cut.
TEST_F(ShopScreensTest, ALongPointReadsWholeOnTheCardTheRowAndTheDetail)
{
    // Long enough that the card's name, the row's address and the detail's hours each need more
    // than one line, which is what forces the layouts to grow.
    const QString name = QStringLiteral("海南热带雨林国家公园管理局黎母山分局服务点");
    const QString address = QStringLiteral("海南省琼中黎族苗族自治县") +
                            QStringLiteral("黎母山镇红旗路十八号林业局大院三号楼一楼东侧").repeated(4);
    const QString hours = QStringLiteral("周一至周五 08:00-21:00，周六、周日及法定节假日 09:00-18:00");
    // The texts are changed in the server's store before the map asks. The three screens then get
    // them the ordinary way, through the server's answers.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE service_point SET store_name = :name, address = :address,"
                                                    " service_time = :hours WHERE store_id = 'S1001'"),
                                     {{QStringLiteral("name"), name},
                                      {QStringLiteral("address"), address},
                                      {QStringLiteral("hours"), hours}}));
    // Each check returns the texts or controls it objects to, and comparing with an empty list
    // makes a failure name them. It looks at the whole window, so it serves whichever screen is on
    // top.
    const auto readsWhole = [this](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        EXPECT_EQ(rowsShorterThanTheirTexts(window.get()), QStringList());
        EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());
    };

    auto* map = new TRVShopMapViewController;
    show(map);
    locateAt(map, kZhangjiang, QStringLiteral("021"));
    advance(ui::MapView::AnimationMs);
    // Confirms that the card shows the changed point; with the usual short name the checks below
    // would prove nothing.
    ASSERT_EQ(map->shopNameLabel()->text(), name);
    EXPECT_GT(map->shopInfoHeight(), TRVShopMapViewController::CardHeight) << "the card grows for the name";
    // Both positions are taken within the card's bottom view, since the button and the label may
    // sit in different parents.
    EXPECT_GE(map->searchShopButton()->mapTo(map->bottomView(), QPoint()).y(),
              map->shopNameLabel()->geometry().bottom()) << "the buttons under the name move down";
    readsWhole("the map's card");

    // Lets the map's setup delay pass before the nearby list is opened from it.
    advance(TRVShopMapViewController::SetupDelayMs);
    map->goToNearShop();
    advance(TRVPageUtility::DelayMs);
    auto* list = qobject_cast<TRVShopNearViewController*>(navigation->topViewController());
    ASSERT_NE(list, nullptr);
    auto* row = qobject_cast<TRVShopListTableViewCell*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    // The row must hold the long address before its height says anything about growing.
    ASSERT_EQ(row->shopAddressLabel()->text(), address);
    EXPECT_GT(list->tableview()->rectForRow({0, 0}).height(), TRVShopListTableViewCell::Height)
        << "the row grows for its name and address";
    // The top of the button must not lie above the bottom of the address, both measured in the
    // row.
    EXPECT_GE(row->gotoButton()->mapTo(row, QPoint()).y(), row->shopAddressLabel()->mapTo(row, QPoint()).y() +
                                                               row->shopAddressLabel()->height())
        << "the buttons stand under the address";
    readsWhole("the nearby list");

    ASSERT_TRUE(ui::user::tap(row));
    advance(TRVPageUtility::DelayMs);
    auto* detail = qobject_cast<TRVShopDetailsViewController*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    // The detail loads its point on its own, so the texts are judged only after they have arrived.
    ASSERT_TRUE(waitFor([detail] { return detail->storeDetail().has_value(); }));
    readsWhole("the detail");
    // Content height less the height of the view is the furthest offset. A page that has grown is
    // longer than the screen, and its lower part comes into view only here, so the checks run once
    // more.
    detail->scrollView()->setContentOffset(
        QPointF(0, detail->scrollView()->contentSize().height() - detail->scrollView()->height()));
    ui::user::settle();
    readsWhole("the detail scrolled to its end");
    save("shop-detail-longest");
}

} // namespace
