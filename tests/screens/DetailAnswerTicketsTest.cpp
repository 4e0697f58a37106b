// Two screens of one kind alive at once, the first one's request held at the
// stand-in server: the second one's answer comes first and leaves the first
// as it was; the first moves only when its own answer comes.
#include "MemberServerTestSupport.h"
#include "ShopTestSupport.h"

#include "Common/TRVMapHelper.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/TRVLoadView.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "map/MapView.h"
#include "store/Store.h"

#include <functional>

namespace {

using namespace shop_testing;

// Checks that a screen reacts to the answer to its own request and to no other's. holdFirst()
// makes the test server keep back the first screen's reply, a second request of the same kind then
// gets through, and the first screen is examined before and after releaseHeld() lets its reply go.
// The first request must be held before the second starts, or the answers could not be told apart.
// The waybill test instead broadcasts answers under chosen tickets while the screen's real query
// stays held.
const platform::GeoCoordinate kZhangjiang{31.2035, 121.5903};

class DetailAnswerTicketsTest : public MemberServerTest
{
protected:
    // Holds the replies of `method`, lets `ask` start the first screen's
    // request and waits until the server keeps it back; later requests are answered.
    void holdFirst(const char* method, const std::function<void()>& ask)
    {
        // The fault is written as the method name followed by "=hold", for example
        // "user.getEmpInfo=hold".
        ASSERT_TRUE(server->faults().apply(QString::fromLatin1(method) + QStringLiteral("=hold")));
        ask();
        // The fault may be lifted only once the reply is known to be held; lifted earlier, the
        // first request could be answered like any other. Clearing the faults does not let go of
        // the reply already held, which waits for releaseHeld().
        ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
        server->faults().clearAll();
    }
    void push(TRVBaseViewController* screen)
    {
        navigation->pushViewController(screen, false);
        ui::user::settle();
    }
    void locate(const QString& citycode) { settleAt(kits, kZhangjiang, citycode); }
    // The screen's loading view is over it: it waits for an answer.
    static bool spinning(TRVBaseViewController* screen)
    {
        // Having a loading view is not enough: it must also sit in this screen's own view to count
        // as waiting.
        return screen->loadingView() && screen->loadingView()->parentWidget() == screen->view();
    }
};

// One case's steps, run in a fixed order: first, second, firstMoved (must be false), checkSecond,
// release of the held reply, firstMoved (must become true), checkFirst.
struct Pair
{
    std::function<void()> first;  // opens the first screen, whose request is held
    std::function<void()> second; // opens the second screen and waits for its answer
    // Asked both before and after the release, so it must name a change that only the first
    // screen's own answer brings about.
    std::function<bool()> firstMoved;
    std::function<void()> checkSecond;
    std::function<void()> checkFirst; // after its own answer
};

// The courier reviews: the second review's courier is not the first's.
TEST_F(DetailAnswerTicketsTest, EachScreenTakesOnlyTheAnswerToItsOwnRequest)
{
    const auto review = [](const char* waybill) {
        TRVCourierDetailItem item;
        item.setWaybillID(QString::fromLatin1(waybill));
        return new TRVReviewCourierViewController(item);
    };
    // These pointers stand outside the table because its lambdas capture them by reference: one
    // step stores the screen and later steps read it. Each is null until its case has run that
    // step.
    TRVReviewCourierViewController* firstReview = nullptr;
    TRVReviewCourierViewController* secondReview = nullptr;
    TRVHomeViewController* firstHome = nullptr;
    TRVHomeViewController* secondHome = nullptr;
    TRVMySendDetailViewController* firstOrder = nullptr;
    TRVMySendDetailViewController* secondOrder = nullptr;
    TRVGoodsDetailViewController* firstGoods = nullptr;
    TRVGoodsDetailViewController* secondGoods = nullptr;
    const auto goodsPage = [](const char* waybill) {
        return TRVGoodsDetailViewController::showDetailWithWaybillID(QString::fromLatin1(waybill), QStringLiteral("1"));
    };

    const struct
    {
        const char* name;
        const char* method;
        Pair pair;
    } cases[] = {
        {"courier review", "user.getEmpInfo",
         {[&] { firstReview = show(review("612345678901")); },
          [&] {
              push(secondReview = review("612345678902"));
              // The button becoming enabled is the sign that the second courier's answer has
              // arrived.
              ASSERT_TRUE(until([&] { return secondReview->flowersButton()->isEnabled(); }));
          },
          [&] { return firstReview->flowersButton()->isEnabled() || !firstReview->nameLabel()->text().isEmpty(); },
          [&] { EXPECT_EQ(secondReview->nameLabel()->text(), QStringLiteral("李师傅")); },
          [&] {
              // The two waybills belong to couriers of different names, so an answer that went to
              // the wrong review would show the other name here.
              EXPECT_EQ(firstReview->nameLabel()->text(), QStringLiteral("张师傅"));
              EXPECT_TRUE(firstReview->flowersButton()->isEnabled());
          }}},
        {"home banners", "getAdPicUrls",
         {[&] { firstHome = show(new TRVHomeViewController); },
          [&] {
              push(secondHome = new TRVHomeViewController);
              ASSERT_TRUE(until([&] { return !secondHome->bannerArray().isEmpty(); }));
          },
          [&] { return !firstHome->bannerArray().isEmpty(); },
          [&] { EXPECT_TRUE(secondHome->isBannerTurning() || secondHome->bannerArray().size() == 1); },
          [&] { EXPECT_EQ(firstHome->bannerArray().size(), secondHome->bannerArray().size()); }}},
        {"order detail", "order.getOrderDetails",
         {[&] {
              // The stack becomes base screen, first detail, second detail, so that closing the
              // refused second one must bring the first back on top.
              auto* root = show(new TRVBaseViewController);
              firstOrder = new TRVMySendDetailViewController(QStringLiteral("900000000003"));
              TRVPageUtility::pushViewController(firstOrder, root, false);
              ui::user::settle();
          },
          [&] {
              // The second order is unknown: its refusal is its own.
              push(secondOrder = new TRVMySendDetailViewController(QStringLiteral("900000009999")));
              // An unknown order brings no data to wait for, so the alert marks the arrival of the
              // answer.
              ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
          },
          [&] {
              // Any of three signs counts as movement: the cover is gone, a second alert is up, or
              // the table no longer has the 4 rows it shows while waiting. Its own answer brings
              // it to 5.
              return firstOrder->coverView()->isHidden() || ui::user::choicesOnScreen().size() > 1 ||
                     firstOrder->tableview()->numberOfRows(0) != 4;
          },
          [&] {
              // The whole list of alerts is compared, so a second alert raised by the first detail
              // would fail here as well.
              EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|订单不存在|确定")}) << "told once";
              ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
              // The refused detail closes only after the page utility's delay, so the clock is
              // moved on before the top screen is read.
              advance(TRVPageUtility::DelayMs);
              EXPECT_EQ(navigation->topViewController(), firstOrder) << "only the refused detail closes";
          },
          [&] {
              EXPECT_TRUE(firstOrder->coverView()->isHidden());
              EXPECT_EQ(firstOrder->tableview()->numberOfRows(0), 5);
              EXPECT_EQ(firstOrder->orderDetailData().orderID(), QStringLiteral("900000000003"));
              EXPECT_TRUE(alertsOnScreen().isEmpty());
          }}},
        {"goods message", "shipment.queryResourcebyWaybillNo",
         {[&] {
              // Gives the first page's waybill a message to show; its content is what the last
              // check of this case looks for.
              ASSERT_TRUE(server->store().exec(QStringLiteral(
                  "INSERT INTO goods_media (orderNo, memNo, mediaType, content, count)"
                  " VALUES ('O61000002', '100000001', '1', '给你寄了文件', 0)")));
              auto* root = show(new TRVBaseViewController);
              firstGoods = goodsPage("612345678901");
              TRVPageUtility::pushViewController(firstGoods, root, false);
              ui::user::settle();
          },
          [&] {
              // The second page's waybill has no message: the server refuses it.
              push(secondGoods = goodsPage("612399999999"));
              // A refused page gets no data, so the end of its wait is the sign that it was
              // answered.
              ASSERT_TRUE(until([&] { return !spinning(secondGoods); }));
          },
          [&] { return !spinning(firstGoods) || firstGoods->goodsDetailData().has_value(); },
          [&] { EXPECT_FALSE(secondGoods->goodsDetailData().has_value()); },
          [&] {
              EXPECT_FALSE(spinning(firstGoods));
              ASSERT_TRUE(firstGoods->goodsDetailData().has_value());
              EXPECT_EQ(firstGoods->goodsDetailData()->content(), QStringLiteral("给你寄了文件"));
              EXPECT_TRUE(firstGoods->tipLabel()->text().contains(QStringLiteral("王先生")));
          }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fatal assertion inside a helper or lambda leaves only that function; this wrapper
        // makes the test itself stop too.
        ASSERT_NO_FATAL_FAILURE(holdFirst(c.method, c.pair.first));
        ASSERT_NO_FATAL_FAILURE(c.pair.second());
        ui::user::settle();
        EXPECT_FALSE(c.pair.firstMoved()) << "another screen's answer";
        ASSERT_NO_FATAL_FAILURE(c.pair.checkSecond());

        server->releaseHeld();
        ASSERT_TRUE(idle());
        // The same question as before the release, now expected to turn true, which shows that the
        // earlier false was not just a sign that could never change.
        ASSERT_TRUE(until([&] { return c.pair.firstMoved(); })) << "its own answer";
        c.pair.checkFirst();
    }
}

// A waybill detail waits for the answer to its own query and ends its wait
// with it, whatever it says: an answer that names another waybill is not
// shown, a refusal is told. Another screen's answer leaves it waiting.
TEST_F(DetailAnswerTicketsTest, AWaybillDetailEndsItsWaitWithItsOwnAnswerOnly)
{
    // The first two kinds carry the same content, a success for 612399999999, and differ in their
    // ticket only. The third has the screen's own ticket but a failing status.
    enum class Heard { OtherScreens, OwnForAnotherWaybill, OwnRefusal };
    struct Screen
    {
        const char* name;
        const char* method;
        // Both screens are handled through the public detail's class, from which the member detail
        // derives.
        std::function<TRVSearchWaybillDetailViewController*()> make;
        // Broadcasts an answer of the screen's kind for `waybill`, under `ticket`.
        std::function<void(TRVDataControllerManager&, const QString& waybill, bool success, TRVAnswerTicket ticket)> hear;
    };
    const Screen screens[] = {
        {"public detail", "waybill.querywaybill",
         [] { return new TRVSearchWaybillDetailViewController(QStringLiteral("612345678901")); },
         [](TRVDataControllerManager& manager, const QString& waybill, bool success, TRVAnswerTicket ticket) {
             TRVWaybillRouteDetailOutputUIData answer;
             answer.setStatus(success ? QStringLiteral("1") : QStringLiteral("0"));
             answer.setMessage(success ? QString() : QStringLiteral("运单不存在"));
             answer.setWaybillID(waybill);
             answer.setAskedWaybillID(waybill);
             // The answer carries a route step in every case, so a screen that wrongly took it
             // would show up with a filled route array.
             TRVWaybillRouteItemOutputUIData step;
             step.setRouteMsg(QStringLiteral("已签收"));
             answer.setRouter({step});
             answer.setTicket(ticket);
             // The answer goes out through the manager to whoever listens, not straight to the
             // screen, so the screen itself has to sort out whether it is meant.
             manager.handleCallback(&TRVDataControllerInterface::TRVDataController_SearchWaybillDetailDidFinished, &answer);
         }},
        {"member detail", "waybill.querywaybillByMem",
         [] { return new TRVWaybillDetailViewController(QStringLiteral("612345678901"), 0); },
         [](TRVDataControllerManager& manager, const QString& waybill, bool success, TRVAnswerTicket ticket) {
             TRVWaybillPrivateDetailOutputUIData answer;
             answer.setStatus(success ? QStringLiteral("1") : QStringLiteral("0"));
             answer.setMessage(success ? QString() : QStringLiteral("运单不存在"));
             answer.setWaybillID(waybill);
             answer.setWaybillStatus(QStringLiteral("4"));
             TRVWaybillRouteItemOutputUIData step;
             step.setRouteMsg(QStringLiteral("已签收"));
             // Filled for the same reason as in the public detail: a wrongly accepted answer must
             // leave a visible trace.
             answer.setRouter({step});
             answer.setTicket(ticket);
             manager.handleCallback(&TRVDataControllerInterface::TRVDataController_GetWaybillPrivateDetailDidFinished,
                                    &answer);
         }},
    };
    const struct
    {
        const char* name;
        Heard heard;
        bool waiting;
        const char* alert;
    } answers[] = {
        {"another screen's answer for another waybill", Heard::OtherScreens, true, nullptr},
        {"its own answer naming another waybill", Heard::OwnForAnotherWaybill, false, nullptr},
        {"its own refusal", Heard::OwnRefusal, false, "提示|运单不存在|确定"},
    };
    // Raised by one before each use, and each round uses one, so the 2 screens with 3 answers each
    // get six different tickets, 0x7E570001 to 0x7E570006.
    quint64 standIn = 0x7E570000;
    for (const Screen& screen : screens) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(screen.name) + ", " + a.name);
            // Set inside the lambda that holdFirst() runs, so it may be used only after that call
            // has succeeded.
            TRVSearchWaybillDetailViewController* detail = nullptr;
            // Its own query is held at the server, so that only the answers below reach it.
            ASSERT_NO_FATAL_FAILURE(holdFirst(screen.method, [&] {
                auto* root = show(new TRVBaseViewController);
                detail = screen.make();
                TRVPageUtility::pushViewController(detail, root, false);
                ui::user::settle();
            }));
            // The screen must be waiting at this point, otherwise the check after the broadcast
            // would say nothing about what ended the wait.
            ASSERT_TRUE(spinning(detail));
            // An own ticket is passed through the detail's hold(), which makes it one the detail
            // waits for; another screen's ticket is merely created and stays unknown to it.
            const bool own = a.heard != Heard::OtherScreens;
            // A stand-in for the ticket of the screen's own query, or another screen's.
            const TRVAnswerTicket ticket =
                own ? detail->answerTickets().hold(TRVAnswerTicket(++standIn)) : TRVAnswerTicket(++standIn);
            // The broadcast names 612399999999 while the detail asked for 612345678901, so its
            // route must not appear, whichever ticket it carries.
            screen.hear(facade.facade, QStringLiteral("612399999999"), a.heard != Heard::OwnRefusal, ticket);
            ui::user::settle();
            EXPECT_EQ(spinning(detail), a.waiting);
            EXPECT_TRUE(detail->routeArray().isEmpty()) << "no other waybill's route";
            EXPECT_EQ(detail->waybillNumLabel()->text(), QString());
            EXPECT_EQ(alertsOnScreen(), a.alert ? QStringList{QString::fromUtf8(a.alert)} : QStringList());

            // The real reply is let go only after the checks. The alerts it or the broadcast left
            // are then pressed away and the delay runs out, so that the next round starts with
            // nothing pending.
            server->releaseHeld();
            ASSERT_TRUE(idle());
            while (!ui::user::choicesOnScreen().isEmpty())
                ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
            advance(TRVPageUtility::DelayMs);
        }
    }
}

// Two maps in two windows, both listening: the second map's points do not
// move the first one's pins, which come with its own list.
TEST_F(DetailAnswerTicketsTest, AMapPinsOnlyThePointsItAskedFor)
{
    // The map is shown before anything is held, because the location given inside holdFirst() is
    // what starts its request for points.
    auto* first = show(new TRVShopMapViewController);
    ASSERT_NO_FATAL_FAILURE(holdFirst("store.nearList", [this] { locate(QStringLiteral("021")); }));

    // A second window keeps both maps on show; pushing the second one would cover the first.
    ui::Window other;
    other.makeKeyAndVisible();
    auto* second = new TRVShopMapViewController;
    other.setRootViewController(new TRVNavigationController(second));
    ui::user::settle();
    // The same place is given once more, but the fault has been lifted by now, so this request is
    // answered.
    ASSERT_NO_FATAL_FAILURE(locate(QStringLiteral("021")));
    ASSERT_TRUE(until([second] { return !second->nearAnnotations().isEmpty(); }));
    EXPECT_TRUE(first->nearAnnotations().isEmpty()) << "another map's points";
    EXPECT_TRUE(first->mapView()->annotations().isEmpty());
    EXPECT_TRUE(first->coverView()->isVisible()) << "still waiting for its own";

    server->releaseHeld();
    ASSERT_TRUE(until([first] { return !first->nearAnnotations().isEmpty(); }));
    EXPECT_EQ(first->aryNearShops().size(), 2);
    EXPECT_FALSE(first->coverView()->isVisible());
}

// The nearby count of another home's request leaves the strip as it is.
TEST_F(DetailAnswerTicketsTest, TheNearbyStripShowsOnlyTheCountOfItsOwnRequest)
{
    // The home must have finished its opening requests first, so that the count asked for below is
    // the one that is held.
    auto* home = show(new TRVHomeViewController);
    ASSERT_TRUE(idle());
    const QVariantMap fix{{QStringLiteral("cityID"), QStringLiteral("0310100")},
                          {QStringLiteral("latitude"), 31.2035},
                          {QStringLiteral("longitude"), 121.5903}};
    ASSERT_NO_FATAL_FAILURE(holdFirst("store.nearTotalCount", [&] {
        platform::NotificationCenter::defaultCenter().post(TRVMapHelper::userLocationNotification(), fix);
    }));
    // While its request is out, the strip shows the loading text, which is the state that must
    // survive the other answer.
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("加载中..."));

    // Another screen asks for the count elsewhere and hears it first.
    TRVShopCountInputUIData count;
    // A different city and position from the fix above, so this is a request of its own and not a
    // repeat of the home's.
    count.setCityID(QStringLiteral("10"));
    count.setLatitude(QStringLiteral("39.900000"));
    count.setLongitude(QStringLiteral("116.400000"));
    // Asked of the manager directly, so no second home is needed to play the other screen.
    TRVDataControllerManager::getInstance().getNearShopCountWithData(&count);
    // Only the first home's request is still out once the other's answer is heard.
    TRVHttpQueue& queue = facade.service.httpQueue();
    // Two requests sent and one still active means that the other one is finished, since the
    // home's is held at the server.
    ASSERT_TRUE(until([&] {
        return requestsOf(QStringLiteral("store.nearTotalCount")).size() == 2 && queue.activeOperationCount() == 1;
    }));
    // That nothing changes cannot be waited for, so the events are run several times to let a
    // wrong update appear before the text is read.
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("加载中...")) << "another request's count";

    server->releaseHeld();
    ASSERT_TRUE(until([home] { return home->shopNumLabel()->text() != QStringLiteral("加载中..."); }));
    // Only the opening word is compared, so the check does not depend on how many shops the server
    // counts.
    EXPECT_TRUE(home->shopNumLabel()->text().startsWith(QStringLiteral("发现")));
}

} // namespace
