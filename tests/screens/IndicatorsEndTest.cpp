// What a screen starts while it waits (a loading view, a cover with its
// spinner, the "加载中..." of a strip, a list's indicators) ends on every
// branch: a failed exchange, a refusal, an expired login, its own answer that
// names something else, a position that cannot be found, and a request that
// cannot be made at all.
#include "MemberServerTestSupport.h"
#include "ShopTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsOutputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Search/TRVStubsView.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

#include "NotificationCenter.h"
#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/Label.h"
#include "core/View.h"
#include "table/TableView.h"
#include "text/TextField.h"

#include <functional>

namespace {

using I = TRVDataControllerInterface;

// One position for both deliveries in settleFixes, so the second fix repeats the first exactly and
// brings no movement.
const platform::GeoCoordinate kEndingFix{31.2035, 121.5903};

// Fixture for waits that must end. The tests follow one pattern: bring a screen to the point where
// it waits, assert that it does, deliver the outcome that should end the wait, then check the
// indicator and what the user is shown. Asserting the wait first matters, because a screen that
// never started its indicator would otherwise pass.
class IndicatorsEndTest : public MemberServerTest
{
protected:
    // The screen's loading view lies over it.
    static bool loading(TRVBaseViewController* screen)
    {
        // Three things have to hold: the view exists, it sits inside this screen's own view, and
        // it isn't hidden. isVisibleTo judges visibility relative to the screen's view, so the
        // result doesn't depend on whether the screen itself is currently exposed.
        const QWidget* cover = screen->loadingView();
        return cover && screen->view()->isAncestorOf(cover) && cover->isVisibleTo(screen->view());
    }
    // Holds the replies of `method`, lets `ask` start the screen's request and
    // waits until the server keeps it back; later requests are answered.
    void holdWhile(const QString& method, const std::function<void()>& ask)
    {
        // The hold must be in place before ask runs, or the reply could get through. A failed
        // assertion here only leaves this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=hold")));
        ask();
        // Exactly one reply must be held, so ask has to lead to a single request of this method;
        // two would make the wait fail.
        ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
        // Removes the rule but not the reply already kept back: that one stays with the server
        // until releaseHeld, so the screen goes on waiting while its other requests are served.
        server->faults().clearAll();
    }
    void closeAlerts()
    {
        // Presses the first button of the last choice until none is left. When a press doesn't
        // work the loop gives up, since the same choice would otherwise be tried forever.
        while (!ui::user::choicesOnScreen().isEmpty())
            if (!ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitles().value(0)))
                return;
        ui::user::settle();
    }
    // The ticket of the operation started last.
    static TRVAnswerTicket lastTicket()
    {
        // Issuing a probe takes the next number, and the one before it belongs to the latest
        // operation: if that took 41, the probe gets 42 and 41 is returned. This relies on
        // consecutive numbering, so it must be called straight after the operation, before
        // anything else can take a ticket.
        const TRVAnswerTicket::Issuing probe;
        return TRVAnswerTicket(probe.ticket().value() - 1);
    }
};

// A count that fails, from the first answer on: the strip of either home says
// so instead of "加载中...".
TEST_F(IndicatorsEndTest, TheNearbyStripOfEitherHomeEndsItsLoadingOnAFailedCount)
{
    // The two home classes are reached through functions because the labels are accessors of each
    // concrete class, not of the base the loop works with.
    struct Home
    {
        const char* name;
        int country;
        std::function<TRVBaseViewController*()> make;
        std::function<ui::Label*(TRVBaseViewController*)> number;
        std::function<ui::Label*(TRVBaseViewController*)> caption;
    };
    const Home homes[] = {
        {"mainland", 0, [] { return new TRVHomeViewController; },
         [](TRVBaseViewController* s) { return qobject_cast<TRVHomeViewController*>(s)->shopNumLabel(); },
         [](TRVBaseViewController* s) { return qobject_cast<TRVHomeViewController*>(s)->shopLabel(); }},
        {"Hong Kong", 2, [] { return new TRVHomeViewController_HMT; },
         [](TRVBaseViewController* s) { return qobject_cast<TRVHomeViewController_HMT*>(s)->shopNumLabel(); },
         [](TRVBaseViewController* s) { return qobject_cast<TRVHomeViewController_HMT*>(s)->shopLabel(); }},
    };
    // Each fault runs against a fresh screen of each home, giving six combinations.
    const char* faults[] = {"close", "garbage", "empty"};
    for (const Home& home : homes) {
        for (const char* fault : faults) {
            SCOPED_TRACE(std::string(home.name) + ", " + fault);
            // Set before the screen is made, so that it is already built under the country it
            // belongs to.
            TRVPersistentManager::getInstance().setM_countryCode(home.country);
            TRVBaseViewController* screen = show(home.make());
            // Whatever the screen requests on opening finishes first. The fault set next then
            // meets the count that the location notification starts.
            ASSERT_TRUE(idle());
            ASSERT_TRUE(server->faults().apply(QStringLiteral("store.nearTotalCount=") + QLatin1String(fault)));
            platform::NotificationCenter::defaultCenter().post(
                TRVMapHelper::userLocationNotification(),
                QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0852")},
                            {QStringLiteral("latitude"), 22.3190},
                            {QStringLiteral("longitude"), 114.1690}});
            // Checked before the event loop runs again, so the loading text must already be there
            // when post returns. Without this the failure text below would not prove that a wait
            // had ended.
            EXPECT_EQ(home.number(screen)->text(), TRVLocalizedString("加载中..."));
            ASSERT_TRUE(idle());
            EXPECT_EQ(home.number(screen)->text(), TRVLocalizedString("网络不给力啊，亲!"));
            EXPECT_EQ(home.caption(screen)->text(), TRVLocalizedString("附近服务点"));
            server->faults().clearAll();
        }
    }
}

// A guest's order that meets an expired login is answered by that broadcast
// alone: the form ends its loading view and says why.
TEST_F(IndicatorsEndTest, AGuestOrderThatMeetsAnExpiredLoginEndsTheFormsWait)
{
    // The second case has an empty message, for which the form is expected to fall back to its own
    // network text rather than show a blank alert.
    const struct
    {
        const char* name;
        const char* message;
        const char* shown;
    } cases[] = {
        {"the server's message", "您的账号在其他设备上登录，请重新登录", "您的账号在其他设备上登录，请重新登录"},
        {"no message", "", "网络异常"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager& store = TRVPersistentManager::getInstance();
        // Repeated for each case, so the second form also starts as a guest whatever the first one
        // left in the shared store.
        store.logout(); // a guest
        store.setM_countryCode(0);
        store.setM_isFirstLoad(false);
        auto* form = show(new TRVFillOrderViewController);
        ASSERT_TRUE(idle());
        TRVAddressBookItemOutputUIData sender;
        sender.setName(QStringLiteral("访客甲"));
        sender.setPhoneType(QStringLiteral("M"));
        sender.setMobile(QStringLiteral("13612345678"));
        sender.setProvinceID(QStringLiteral("440000"));
        sender.setCityID(QStringLiteral("440300"));
        sender.setCountyID(QStringLiteral("440305"));
        sender.setAddress(QStringLiteral("科苑路15号"));
        // Hands the whole sender over at once instead of typing it row by row; only the rows
        // handled further down are filled through the keyboard.
        form->refreshTableView(sender);
        ASSERT_TRUE(idle());
        closeAlerts();
        ui::TableView* table = form->fillOrderTV();
        // Finds the field of a row kind in whichever section holds it. The row is scrolled into
        // view and the table settled before its cell is asked for. The result is null both when no
        // section has the row and when its cell is of another type, so the caller must check it.
        const auto rowField = [form, table](TRVFillOrderRules::Row kind) -> ui::TextField* {
            for (int section = 0; section < table->numberOfSections(); ++section) {
                const int index = int(form->rowsOf(section).indexOf(kind));
                if (index < 0)
                    continue;
                table->scrollToRow({section, index}, ui::TableView::ScrollPosition::Middle);
                ui::user::settle();
                auto* cell = qobject_cast<TRVFillOrderCell*>(table->cellForRow({section, index}));
                return cell ? cell->contentTF : nullptr;
            }
            return nullptr;
        };
        for (const auto& [kind, text] : {std::pair{TRVFillOrderRules::Row::Weight, QStringLiteral("1")},
                                         std::pair{TRVFillOrderRules::Row::Mobile, QStringLiteral("13612345678")},
                                         std::pair{TRVFillOrderRules::Row::SmsCode, QStringLiteral("123456")}}) {
            ui::TextField* field = rowField(kind);
            ASSERT_NE(field, nullptr) << int(kind);
            // A row that already has text is left alone, because typing into it could add to the
            // existing value.
            if (!field->text().isEmpty())
                continue;
            ASSERT_TRUE(ui::user::tap(field));
            ui::user::type(field, text);
        }
        // Scrolls to the end to bring the submit button into reach. With content 900 high in a
        // table of 600 the offset is 300; content of 400 would give -200, which qMax turns into 0.
        table->setContentOffset(QPointF(0, qMax(0, table->contentSize().height() - table->height())));
        ui::user::settle();
        ASSERT_TRUE(form->submitBtn()->isEnabled());

        TRVAnswerTicket order;
        ASSERT_NO_FATAL_FAILURE(holdWhile(QStringLiteral("order.callOrderNoLogin"), [&] {
            ASSERT_TRUE(ui::user::tap(form->submitBtn()));
            // Taken inside the held request, directly after the tap, while the order is still the
            // operation started last.
            order = lastTicket();
        }));
        ASSERT_TRUE(loading(form));
        {
            // The callback below runs under the order's ticket, so it counts as the answer to that
            // order. The block ends this scope before the events are processed.
            const TRVAnswerTicket::Answering answering(order);
            facade.facade.TRVHttpService_OnOrderedWithoutLogin(
                platform::Error(), {{QStringLiteral("status"), QStringLiteral("0")},
                                    {QStringLiteral("errCode"), QStringLiteral("001")},
                                    {QStringLiteral("message"), QString::fromUtf8(c.message)}});
        }
        ui::user::settle();
        EXPECT_FALSE(loading(form));
        // The alert is compared as title, message and buttons joined by bars; the leading bar
        // means an empty title.
        EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("|") + QString::fromUtf8(c.shown) + QStringLiteral("|确定")});
        closeAlerts();

        // The server's own answer to that order comes late: it was answered already.
        server->releaseHeld();
        ASSERT_TRUE(idle());
        EXPECT_TRUE(alertsOnScreen().isEmpty());
        // The late reply may neither raise a second alert nor move the user on: the form must
        // still be the top screen.
        EXPECT_EQ(navigation->topViewController(), form);
    }
}

// A detail's own answer that names another waybill or point ends its wait and
// shows nothing of it; its own answer for its own item still shows.
TEST_F(IndicatorsEndTest, ADetailsOwnAnswerForAnotherItemEndsItsWait)
{
    // Describes one detail screen by how it is opened, how a wrong answer is broadcast and how to
    // tell that it shows something. The loop can then run the same checks on both.
    struct Screen
    {
        const char* name;
        const char* method;
        // Opens the screen and lets it send the request that is held.
        std::function<TRVBaseViewController*()> open;
        // Broadcasts an answer of the screen's kind naming another item, under `ticket`.
        std::function<void(TRVDataControllerManager&, TRVAnswerTicket ticket)> hearAnother;
        // Whether the screen shows anything of an answer.
        std::function<bool(TRVBaseViewController*)> shows;
    };
    const Screen screens[] = {
        {"a member's waybill stub", "waybill.electronicStubs",
         [this]() -> TRVBaseViewController* {
             auto* detail = show(new TRVWaybillDetailViewController(QStringLiteral("612345678904"), 1));
             // The route has to arrive before the tab is tapped, so that the loading view seen
             // later belongs to the stub request and not to the first load.
             EXPECT_TRUE(until([detail] { return !detail->routeArray().isEmpty(); }));
             auto* tab = qobject_cast<ui::Button*>(
                 ui::viewWithTag(detail->functionTabView(), TRVWaybillDetailRules::StubsTabTag));
             EXPECT_TRUE(tab && ui::user::tap(tab));
             return detail;
         },
         [](TRVDataControllerManager& manager, TRVAnswerTicket ticket) {
             TRVWaybillEStubsOutputUIData stub;
             stub.setStatus(QStringLiteral("1"));
             stub.setWaybillID(QStringLiteral("612399999999"));
             stub.setTicket(ticket);
             manager.handleCallback(&I::TRVDataController_GetWaybillEStubsDidFinished, &stub);
         },
         [](TRVBaseViewController* screen) {
             auto* detail = qobject_cast<TRVWaybillDetailViewController*>(screen);
             // Looks at the label as well as the view, so a number written into a stub view that
             // is still hidden counts as shown too.
             return detail->stubsView()->isVisibleTo(detail->view()) ||
                    !detail->stubsView()->label(QStringLiteral("waybillNumberLabel"))->text().isEmpty();
         }},
        {"a service point", "store.detail",
         [this]() -> TRVBaseViewController* { return show(new TRVShopDetailsViewController(QStringLiteral("S1001"))); },
         [](TRVDataControllerManager& manager, TRVAnswerTicket ticket) {
             TRVShopDetailOutputUIData detail;
             detail.setStatus(QStringLiteral("1"));
             detail.setStoreID(QStringLiteral("S1002"));
             detail.setStoreName(QStringLiteral("浦东世纪公园便利店"));
             detail.setTicket(ticket);
             manager.handleCallback(&I::TRVDataController_GetShopDetailDidFinished, &detail);
         },
         [](TRVBaseViewController* screen) {
             auto* detail = qobject_cast<TRVShopDetailsViewController*>(screen);
             // Either stored data or a filled name label counts, which also catches an answer that
             // was kept without being drawn.
             return detail->storeDetail().has_value() || !detail->shopNameLabel()->text().isEmpty();
         }},
    };
    // Raised before each use, so the first screen gets 0x1D1C0001 and the second 0x1D1C0002. The
    // ticket of the real, held request stays unanswered, which the last part of the loop depends
    // on.
    quint64 standIn = 0x1D1C0000;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        TRVBaseViewController* detail = nullptr;
        ASSERT_NO_FATAL_FAILURE(holdWhile(QString::fromLatin1(screen.method), [&] { detail = screen.open(); }));
        ASSERT_TRUE(detail);
        ASSERT_TRUE(loading(detail));
        // A stand-in for the ticket of one of its own requests.
        screen.hearAnother(facade.facade, detail->answerTickets().hold(TRVAnswerTicket(++standIn)));
        ui::user::settle();
        EXPECT_FALSE(loading(detail)) << "its own answer ends the wait";
        EXPECT_FALSE(screen.shows(detail)) << "another item's";
        EXPECT_TRUE(alertsOnScreen().isEmpty());

        server->releaseHeld();
        ASSERT_TRUE(idle());
        // The held reply names the item the screen was opened for, so it must still be accepted
        // after the wrong one: ending the wait must not end the screen's interest in its own
        // request.
        EXPECT_TRUE(until([&] { return screen.shows(detail); })) << "the answer for its own item";
        EXPECT_FALSE(loading(detail));
        closeAlerts();
    }
}

// A point detail opened without an id asks nothing and waits for nothing.
TEST_F(IndicatorsEndTest, APointDetailWithoutAnIdWaitsForNothing)
{
    const struct
    {
        const char* name;
        std::function<TRVBaseViewController*()> make;
        // What waiting looks like differs: the mainland screen is judged by its loading view, the
        // other by its cover.
        std::function<bool(TRVBaseViewController*)> waits;
    } cases[] = {
        {"mainland", [] { return new TRVShopDetailsViewController(QString()); }, &IndicatorsEndTest::loading},
        {"Hong Kong, Macau and Taiwan", [] { return new TRVShopDetailsViewController_HMT(QString()); },
         [](TRVBaseViewController* s) { return qobject_cast<TRVShopDetailsViewController_HMT*>(s)->isCoverShown(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRVBaseViewController* detail = show(c.make());
        ASSERT_TRUE(idle());
        EXPECT_FALSE(c.waits(detail));
        EXPECT_TRUE(requestsOf(QStringLiteral("store.detail")).isEmpty()) << "nothing to ask";
    }
}

// The map's cover and spinner wait for the points near the user: when no
// position, no place or no city can be had, nothing is awaited any more.
TEST_F(IndicatorsEndTest, TheMapsCoverEndsWhenNoPointsCanBeAsked)
{
    using namespace shop_testing;
    // Delivers the same fix twice and lets the events run after each. The two cases about the
    // place need this before they look for the reverse geocoding search.
    const auto settleFixes = [this] {
        kits.location.deliver(kEndingFix);
        ui::user::settle();
        kits.location.deliver(kEndingFix);
        ui::user::settle();
    };
    // Each case ends the wait at a different stage: two while locating, which tell the user, and
    // two while naming the place, which end silently and therefore expect no alerts.
    const struct
    {
        const char* name;
        std::function<void()> happen;
        QStringList alerts;
    } cases[] = {
        {"locating fails", [this] { kits.location.fail(); },
         {QStringLiteral("消息|暂时无法获取您的位置，请稍后再试|确定")}},
        {"no fix in time", [] { advance(TRVShopMapViewController::LocateTimeoutMs); },
         {QStringLiteral("消息|定位失败|确定")}},
        {"the place cannot be named",
         [&] {
             settleFixes();
             platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::ReGeocode);
             // A failed assertion only leaves this lambda; the check around c.happen() is what
             // stops the test.
             ASSERT_NE(search, nullptr);
             search->fail(platform::Error(QStringLiteral("MapSearch"), 1, QStringLiteral("no answer")));
         },
         {}},
        {"the place has no city",
         [&] {
             settleFixes();
             platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::ReGeocode);
             ASSERT_NE(search, nullptr);
             ASSERT_TRUE(search->answerReGeocode(cityAnswer(QString())));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* map = show(new TRVShopMapViewController);
        // The setup delay has to pass before the cover and its spinner are examined. It also comes
        // before the locating timeout that one of the cases runs out.
        advance(TRVShopMapViewController::SetupDelayMs);
        auto* spinner = map->coverView()->findChild<ui::ActivityIndicator*>();
        ASSERT_NE(spinner, nullptr);
        ASSERT_TRUE(map->coverView()->isVisible());
        ASSERT_TRUE(spinner->isAnimating());
        ASSERT_NO_FATAL_FAILURE(c.happen());
        ui::user::settle();
        EXPECT_FALSE(map->coverView()->isVisible());
        EXPECT_FALSE(spinner->isAnimating());
        EXPECT_FALSE(loading(map));
        EXPECT_EQ(alertsOnScreen(), c.alerts);
        // No list request may have gone out, which shows that the cover ended for lack of anything
        // to ask and not because points were answered.
        EXPECT_TRUE(requestsOf(QStringLiteral("store.nearList")).isEmpty());
        closeAlerts();
    }
}

// A list's own page that names another page than it asked for is shown
// nowhere, and the list waits no more: its loading view and header end.
TEST_F(IndicatorsEndTest, AListsOwnAnswerForAnotherPageEndsItsWait)
{
    TRVMyServicePointViewController* list = nullptr;
    TRVAnswerTicket asked;
    ASSERT_NO_FATAL_FAILURE(holdWhile(QStringLiteral("store.attentionList"), [&] {
        list = show(new TRVMyServicePointViewController);
        // Unlike the detail test, this one takes the ticket of the real request, so the page built
        // below answers the very request the server is holding.
        asked = lastTicket();
    }));
    ASSERT_TRUE(loading(list));
    TRVShopSummaryItemOutputUIData shop;
    shop.setStoreID(QStringLiteral("S1009"));
    shop.setStoreName(QStringLiteral("第二页的服务点"));
    TRVShopListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    // Claims to be page 2 of 3 with one point in it, while the list has only just been opened.
    // Status and ticket are in order, so the page number alone makes the answer unfit.
    page.setPageNumber(QStringLiteral("2"));
    page.setTotalPage(QStringLiteral("3"));
    page.setResults({shop});
    page.setTicket(asked);
    facade.facade.handleCallback(&I::TRVDataController_GetMyShopListDidFinished, &page);
    ui::user::settle();
    EXPECT_FALSE(loading(list));
    EXPECT_TRUE(list->myLanxShopList().isEmpty()) << "a page it did not ask for";
    // Lets the kept reply go, so that the exchange is finished and the server is idle before the
    // test ends.
    server->releaseHeld();
    ASSERT_TRUE(idle());
}

} // namespace
