// The tools page and the pages it shows from the server's lists: service
// introduction, forbidden items, the web page screen. Offscreen against the
// stand-in server, pages through the web engine.
#include "Common/TRVLocalizedString.h"
#include "ToolScreensTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"

#include "controllers/NetworkActivityIndicator.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScorePlanViewController.h"
#include "UI/Mainland/Notification/CouponDetail/TRVCouponPortViewController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/View.h"
#include "overlays/LoadingView.h"
#include "web/WebView.h"
#include "WebPageText.h"

namespace {

// Drives the tools page, the list and web screens behind its tiles, and the coupon and points-plan
// pages as a user would, and checks what they show. A test sets country, region or member in the
// shared persistent manager, or a fault on the server, before it shows a screen, then taps, waits
// and compares titles, addresses, page text and rendered pictures. Web content arrives
// asynchronously, so the checks run in stages: the load ends, the expected text is there, and only
// then is the page waited for as painted and a picture taken. The activity indicator and the
// loading views are shared signs of progress that several tests read before and after a load.
class ToolPagesTest : public ToolScreenTest
{
protected:
    // The page loads, with that text, however long a loaded machine takes:
    // its engine's events are waited for, not a time.
    static bool pageLoaded(ui::WebView* web, const QString& text)
    {
        // Both conditions are needed: a page that has stopped loading may still be an earlier or
        // empty one, and text may be readable while the load still runs. Settling first on each
        // try lets pending work of the screens, such as an answer that sets the address, go ahead.
        testing_support::waitForEvent([&] {
            ui::user::settle();
            return !web->isLoading() && testing_support::pageText(web).contains(text);
        });
        // Reached only after the wait has returned, so there is no false result; the bool lets
        // callers write the wait as an assertion.
        return true;
    }
    // For pages whose text is unknown or which are meant to fail: it waits for the end of loading
    // alone and says nothing of success. Called before a load has begun, it returns at once.
    static void loaded(ui::WebView* web)
    {
        testing_support::waitForEvent([web] {
            ui::user::settle();
            return !web->isLoading();
        });
    }
    // The page's engine paints a moment after the load. What counts is what the
    // window shows where the page stands: a page on a clear background (the points
    // plan's) is drawn only into the window around its view, which shows one
    // colour there until the page is drawn. A loading view over it has colours
    // enough of its own: the page is not seen through it.
    void waitForPaint(ui::WebView* web) const
    {
        // Call this after the page has loaded and before a picture is compared or a pixel read;
        // the end of a load does not mean that anything is drawn yet.
        EXPECT_TRUE(testing_support::waitUntil(
            [&] {
                // The view's place in window coordinates, worked out anew on each try because the
                // layout may still move while the test waits.
                const QRect area(web->mapTo(window.get(), QPoint()), web->size());
                for (const ui::LoadingView* cover : window->findChildren<ui::LoadingView*>()) {
                    // A cover counts only if it is shown and overlaps the page's rectangle, so a
                    // loading view elsewhere in the window does not hold up the wait.
                    if (cover->isVisibleTo(window.get()) &&
                        QRect(cover->mapTo(window.get(), QPoint()), cover->size()).intersects(area))
                        return false;
                }
                // The window is grabbed, not the web view, so a clear page is seen together with
                // what lies behind it. One flat background gives a single colour; five or more
                // distinct colours are taken as drawn text or pictures.
                return ui::distinctColours(window->grab(area).toImage()) > 4;
            },
            30000))
            << "the page is drawn";
    }
};

TEST_F(ToolPagesTest, TheTilesOfTheToolsPageDependOnTheCountry)
{
    // One country code and the tiles expected for it; in these cases exactly one of the two flags
    // is true, so the assistant tile and the two groups exclude each other.
    struct Case
    {
        int country;
        bool groups;    // the forbidden-items and transit-time groups
        bool assistant; // the customs-assistant tile, in their stead
    };
    for (const Case& c : {Case{0, true, false}, Case{4, true, false}, Case{1, false, true}, Case{6, false, true}}) {
        SCOPED_TRACE(c.country);
        // The manager is shared and keeps its value from case to case, so the country is set
        // before each new page is built.
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        auto* tools = show(new TRVToolViewController);
        EXPECT_EQ(tools->title(), TRVLocalizedString("工具"));
        EXPECT_EQ(tools->containerView1()->isVisible(), c.groups);
        EXPECT_EQ(tools->containerView2()->isVisible(), c.groups);
        EXPECT_EQ(tools->tile(QStringLiteral("forbidden"))->isVisible(), c.groups);
        EXPECT_EQ(tools->tile(QStringLiteral("aging"))->isVisible(), c.groups);
        EXPECT_EQ(tools->tile(QStringLiteral("assistant"))->isVisible(), c.assistant);
        for (const char* always : {"freight", "range", "rate", "service"})
            EXPECT_TRUE(tools->tile(QString::fromLatin1(always))->isVisible()) << always;
        EXPECT_EVERY_CONTROL_IN_REACH(window.get());
        // The Chinese caption and the reference picture belong to country 0 alone; the other cases
        // check only which tiles are there.
        if (c.country == 0) {
            EXPECT_EQ(tools->caption(QStringLiteral("freight"))->text(), QStringLiteral("运费查询"));
            EXPECT_TRUE(render(QStringLiteral("page-mainland")));
        }
    }
}

TEST_F(ToolPagesTest, ATilePressedGoesGreyAndLetGoOutsideOpensNothing)
{
    auto* tools = show(new TRVToolViewController);
    ui::Button* rate = tools->tile(QStringLiteral("rate"));
    ASSERT_TRUE(ui::user::touchDown(rate));
    // The colour is read between press and release, the only time the tile is grey; after the
    // release it must be white again.
    EXPECT_EQ(rate->layer().backgroundColor, TRVToolViewController::pressedColor());
    ui::user::release();
    advance(500);
    EXPECT_EQ(rate->layer().backgroundColor, QColor(Qt::white));
    ASSERT_NE(top<TRVRateViewController>(), nullptr) << "let go inside opens the tool";

    auto* again = show(new TRVToolViewController);
    ui::Button* range = again->tile(QStringLiteral("range"));
    const QPoint centre = range->rect().center();
    // The press starts in the middle of the tile and ends 200 points below it, outside its frame,
    // so the release must not count as a tap.
    ASSERT_TRUE(ui::user::drag(range, centre, centre + QPoint(0, 200)));
    advance(500);
    EXPECT_EQ(range->layer().backgroundColor, QColor(Qt::white));
    // Compared by pointer with the page just shown, so another tools page on top would not pass.
    EXPECT_EQ(top<TRVToolViewController>(), again) << "let go outside opens nothing";
}

TEST_F(ToolPagesTest, EachTileOpensItsScreen)
{
    // A tile, the country in which it is visible, and the class expected on top after a tap. The
    // assistant needs a country such as 6, since country 0 hides that tile.
    struct Case
    {
        int country;
        const char* tile;
        const char* screen;
    };
    const Case cases[] = {
        {0, "freight", "TRVFreightViewController_HMT"}, {0, "range", "TRVRangeViewController"},
        {0, "forbidden", "TRVForbiddenViewController"}, {0, "rate", "TRVRateViewController"},
        {0, "aging", "TRVWebViewController"},           {0, "service", "TRVServiceViewController"},
        {6, "assistant", "TRVWebViewController"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        auto* tools = show(new TRVToolViewController);
        ASSERT_TRUE(ui::user::tap(tools->tile(QString::fromLatin1(c.tile))));
        advance(500);
        // The class name is compared exactly, so a subclass of the expected screen would fail
        // here.
        EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), c.screen);
        // The transit-time and the assistant tile open the same class, so the tile's name decides
        // which title and address to expect. For a screen that is no web page screen, page is null
        // and both branches are skipped.
        if (auto* page = top<TRVWebViewController>(); page && QLatin1String(c.tile) == QLatin1String("assistant")) {
            EXPECT_EQ(page->title(), QStringLiteral("Customs Help")) << "an overseas country's words";
            EXPECT_EQ(page->urlStr(), TRVToolViewController::assistantUrl());
        } else if (page) {
            EXPECT_EQ(page->title(), QStringLiteral("时效查询"));
            EXPECT_EQ(page->urlStr(), TRVPersistentManager::getInstance().effectiveTimeUrl());
            EXPECT_TRUE(pageLoaded(page->webView(), QStringLiteral("页面脚本已运行"))) << "the transit-time page, with its script";
        }
    }
    EXPECT_TRUE(TRVToolViewController::assistantUrl().endsWith(QStringLiteral("/time/time.html")))
        << "the transit-time page without its query";
}

TEST_F(ToolPagesTest, TheServiceListTakesOnlyItsOwnListAndOpensItsPages)
{
    auto* list = show(new TRVServiceViewController);
    EXPECT_EQ(list->title(), QStringLiteral("服务介绍"));
    // Another screen's list (the forbidden items) comes first: it is not added.
    TRVDataControllerManager::getInstance().getToolListWithType(2);
    // The list asked for by the screen is the first to fill the titles; settling afterwards gives
    // the other list's answer a chance to show up before the exact comparison.
    ASSERT_TRUE(waitFor([&] { return !list->titleArray().isEmpty(); }));
    ui::user::settle();
    EXPECT_EQ(list->titleArray(), (QStringList{"次日达", "隔日达", "代收货款"}));
    ASSERT_EQ(list->urlArray().size(), 3);
    // The first entry already points at the server's root and is kept as it is, while the third is
    // expected with the endpoint put in front of its path.
    EXPECT_EQ(list->urlArray()[0], server->rootUrl() + QStringLiteral("pages/service/1.html"));
    EXPECT_EQ(list->urlArray()[2], TRVPersistentManager::getInstance().QUBIXUrl() + QStringLiteral("/pages/service/3.html"))
        << "a path is completed with the endpoint";
    // A later list is not added again.
    TRVDataControllerManager::getInstance().getToolListWithType(0);
    // Without waiting for the answer the count of three would hold trivially, as the second list
    // could not have arrived yet.
    ASSERT_TRUE(waitForAnswers(facade.service.httpQueue()));
    EXPECT_EQ(list->titleArray().size(), 3);
    EXPECT_EQ(list->serviceTV()->numberOfRows(0), 3);
    EXPECT_TRUE(render(QStringLiteral("service-list")));

    ASSERT_TRUE(tapRowWithText(list->serviceTV(), QStringLiteral("代收货款")));
    auto* page = top<TRVServiceWebController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QStringLiteral("代收货款"));
    // Read straight after the tap, before any wait for the page, because the indicator goes off
    // again once loading ends.
    EXPECT_TRUE(ui::NetworkActivityIndicator::isVisible()) << "on while the page loads";
    ASSERT_TRUE(pageLoaded(page->webView(), QStringLiteral("手续费千分之五")));
    EXPECT_FALSE(ui::NetworkActivityIndicator::isVisible());
    EXPECT_TRUE(testing_support::pageText(page->webView()).contains(QStringLiteral("页面脚本已运行")));
    waitForPaint(page->webView());
    EXPECT_TRUE(render(QStringLiteral("service-page")));
}

TEST_F(ToolPagesTest, TheServiceTilesPageEndsOnTheLastPageOfTheList)
{
    auto* page = new TRVServiceWebController;
    page->setTitleStr(QStringLiteral("澜迅服务"));
    show(page);
    EXPECT_EQ(page->title(), QStringLiteral("澜迅服务"));
    // No address is given, so the screen gets the list itself. The text waited for is the third
    // entry's, which keeps the wait from ending on a page of an earlier entry.
    ASSERT_TRUE(pageLoaded(page->webView(), QStringLiteral("代收货款")));
    EXPECT_TRUE(page->webView()->url().toString().endsWith(QStringLiteral("pages/service/3.html")));
}

TEST_F(ToolPagesTest, AFailedListShowsTheServersMessageAndThePageStaysEmpty)
{
    // The fault must be in place before the screen is shown, since showing it sends the request.
    // The parsed fault is dereferenced directly, so the word given has to be one the parser knows.
    server->faults().set(QStringLiteral("qubix.toolServerList"), *devserver::Fault::parse(QStringLiteral("close")));
    auto* list = show(new TRVServiceViewController);
    ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{"|网络异常|确定"});
    EXPECT_TRUE(list->titleArray().isEmpty());
    // The loading view has to go on failure as well as on success, or it would stay over the empty
    // list.
    EXPECT_FALSE(list->loadingView()->isVisible());
}

// The home's service tile opens the page without an address: it asks for the
// list itself, and a failed list is its answer too, which names no list kind.
TEST_F(ToolPagesTest, AServicePageWhoseListFailsSaysSoAndStopsLoading)
{
    server->faults().set(QStringLiteral("qubix.toolServerList"), *devserver::Fault::parse(QStringLiteral("close")));
    auto* page = new TRVServiceWebController;
    page->setTitleStr(QStringLiteral("澜迅服务"));
    show(page);
    ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); })) << "the failure is told";
    EXPECT_EQ(alertsOnScreen(), QStringList{"|网络异常|确定"});
    EXPECT_FALSE(page->loadingView()->isVisible());
    // Hiding the loading view is not enough: the ticket of the request must be closed too, even
    // though the failure does not say which kind of list it belongs to.
    EXPECT_FALSE(page->answerTickets().isWaiting()) << "its one request was answered";
}

TEST_F(ToolPagesTest, TheForbiddenItemsShowOnePagePerSegment)
{
    auto* forbidden = show(new TRVForbiddenViewController);
    EXPECT_EQ(forbidden->title(), QStringLiteral("禁寄品"));
    EXPECT_EQ(forbidden->forbiddenSC()->titles(), (QStringList{"航空件", "陆运件", "进出口件"}));
    EXPECT_TRUE(forbidden->forbiddenSC()->isVisible());
    // The web view starts right below the segments; where they are hidden it starts at 0 instead,
    // as the overseas test checks.
    EXPECT_EQ(forbidden->forbiddenWV()->y(), TRVForbiddenViewController::SegmentsHeight);
    ASSERT_TRUE(pageLoaded(forbidden->forbiddenWV(), QStringLiteral("锂电池"))) << "the first page without a tap";
    waitForPaint(forbidden->forbiddenWV());
    EXPECT_TRUE(render(QStringLiteral("forbidden-air")));

    struct Case
    {
        int segment;
        const char* text;
    };
    // The last segment comes before the middle one, so both taps change the selection and neither
    // lands on the segment shown at the start.
    for (const Case& c : {Case{2, "文物及濒危动植物制品"}, Case{1, "活体动物"}}) {
        SCOPED_TRACE(c.segment);
        QWidget* control = forbidden->forbiddenSC();
        const int width = control->width() / 3;
        // Taps the middle of a third of the control: at a width of 300, segment 2 is hit at 2 *
        // 100 + 50 = 250 and segment 1 at 150.
        ASSERT_TRUE(ui::user::tap(control, QPoint(width * c.segment + width / 2, control->height() / 2)));
        EXPECT_EQ(forbidden->forbiddenSC()->selectedIndex(), c.segment);
        ASSERT_TRUE(pageLoaded(forbidden->forbiddenWV(), QString::fromUtf8(c.text)));
    }
}

TEST_F(ToolPagesTest, OverseasUsersSeeTheFirstPageWithoutSegments)
{
    // The region is set before the screen is built; region 2 stands for an overseas user here, who
    // gets the air page with no choice of others.
    TRVPersistentManager::getInstance().setM_regionType(2);
    auto* forbidden = show(new TRVForbiddenViewController);
    EXPECT_FALSE(forbidden->forbiddenSC()->isVisible());
    EXPECT_EQ(forbidden->forbiddenWV()->y(), 0);
    ASSERT_TRUE(pageLoaded(forbidden->forbiddenWV(), QStringLiteral("航空件禁寄物品")));
}

TEST_F(ToolPagesTest, TheWebPageScreenShowsAGivenPageOrTheMembersSharePage)
{
    auto* given = show(new TRVWebViewController(QStringLiteral("时效查询"),
                                                server->rootUrl() + QStringLiteral("mobile/cn/sc/dynamic_functions/time/time.html")));
    EXPECT_EQ(given->title(), QStringLiteral("时效查询"));
    ASSERT_TRUE(pageLoaded(given->webView(), QStringLiteral("跨省：2-4天")));
    EXPECT_EQ(given->webView()->title(), QStringLiteral("时效查询"));

    // A title that is no key of the table shows as it is.
    auto* unkeyed = show(new TRVWebViewController(QStringLiteral("Already localised"), QStringLiteral("not a url")));
    EXPECT_EQ(unkeyed->title(), QStringLiteral("Already localised"));
    EXPECT_FALSE(unkeyed->webView()->isLoading()) << "no URL, nothing loads";

    // Without an address: the member's share page, asked of the server first.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    TRVPersistentManager::getInstance().setM_userName(QStringLiteral("13800138000"));
    TRVPersistentManager::getInstance().setM_nickName(QStringLiteral("小澜"));
    auto* share = show(new TRVWebViewController(QStringLiteral("邀请好友"), std::nullopt));
    ASSERT_TRUE(pageLoaded(share->webView(), QStringLiteral("好友首单立减五元")));
    EXPECT_TRUE(share->webView()->url().toString().contains(QStringLiteral("share/")));
    waitForPaint(share->webView());
    EXPECT_TRUE(render(QStringLiteral("share-page")));
}

TEST_F(ToolPagesTest, OneShareAnswerReachesEverySharePageAndNoPageWithAnAddress)
{
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    TRVPersistentManager::getInstance().setM_userName(QStringLiteral("13800138000"));
    TRVPersistentManager::getInstance().setM_nickName(QStringLiteral("小澜"));
    const QString time = server->rootUrl() + QStringLiteral("mobile/cn/sc/dynamic_functions/time/time.html");
    auto* given = show(new TRVWebViewController(QStringLiteral("时效查询"), time));
    ASSERT_TRUE(pageLoaded(given->webView(), QStringLiteral("跨省")));
    auto* first = new TRVWebViewController(QStringLiteral("邀请好友"), std::nullopt);
    // Pushed on top of one another rather than shown afresh, so that all three pages are alive
    // together when an answer arrives.
    TRVPageUtility::pushViewController(first, given, false);
    auto* second = new TRVWebViewController(QStringLiteral("邀请好友"), std::nullopt);
    TRVPageUtility::pushViewController(second, first, false);
    ui::user::settle();
    ASSERT_TRUE(pageLoaded(first->webView(), QStringLiteral("好友首单立减五元")));
    ASSERT_TRUE(pageLoaded(second->webView(), QStringLiteral("好友首单立减五元")));
    // One request for each share page; the page with an address of its own has sent none.
    EXPECT_EQ(server->requestLog().requestsJson(QStringLiteral("qubix.getLanxShareUrl")).size(), 2);
    EXPECT_EQ(given->webView()->url(), QUrl(time)) << "a page with its own address hears no share answer";

    // One more answer, asked by neither: both share pages load it, the other page not.
    TRVDataControllerManager::getInstance().getLanxShareURL();
    // The log reaching three shows only that the request arrived at the server. The empty queue
    // shows that the client has finished with it as well, so the address check below comes after
    // the answer and not before it.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        ui::user::settle();
        return server->requestLog().requestsJson(QStringLiteral("qubix.getLanxShareUrl")).size() == 3 &&
               facade.service.httpQueue().activeOperationCount() == 0;
    }));
    ui::user::settle();
    EXPECT_EQ(given->webView()->url(), QUrl(time));
}

TEST_F(ToolPagesTest, ARefusedSharePageShowsTheServersMessage)
{
    // An id the server refuses, unlike the member's id in the other share tests; the refusal comes
    // back as the server's own message.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("999999999"));
    TRVPersistentManager::getInstance().setM_userName(QStringLiteral("13800138000"));
    TRVPersistentManager::getInstance().setM_nickName(QStringLiteral("小澜"));
    auto* share = show(new TRVWebViewController(QStringLiteral("邀请好友"), std::nullopt));
    ASSERT_TRUE(waitFor([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{"|登录已失效，请重新登录|确定"});
    EXPECT_TRUE(share->webView()->url().isEmpty()) << "the page stays empty";
}

TEST_F(ToolPagesTest, AFailedLoadEndsTheActivityMark)
{
    auto* page = show(new TRVWebViewController(QStringLiteral("时效查询"), server->rootUrl() + QStringLiteral("pages/none.html")));
    // There is no text to wait for on a failed page, so only the end of loading is awaited. The
    // first address fails on a running server, the second because no connection is made; the
    // indicator must go off in both cases.
    loaded(page->webView());
    EXPECT_FALSE(ui::NetworkActivityIndicator::isVisible());
    auto* refused = show(new TRVWebViewController(QStringLiteral("时效查询"), QStringLiteral("http://127.0.0.1:1/")));
    loaded(refused->webView());
    EXPECT_FALSE(ui::NetworkActivityIndicator::isVisible());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "a failed load shows nothing else";
}

// The coupon's page and the points plan show that they load, as every web
// page screen does.
TEST_F(ToolPagesTest, TheCouponPageAndThePointsPlanShowThatTheyLoad)
{
    auto* coupon = new TRVCouponPortViewController;
    // The address is set before the screen is shown, so that the load has begun when the indicator
    // is read on the next line.
    coupon->setPortUrl(server->rootUrl() + QStringLiteral("pages/service/3.html"));
    show(coupon);
    EXPECT_TRUE(ui::NetworkActivityIndicator::isVisible()) << "on while the coupon's page loads";
    ASSERT_TRUE(pageLoaded(coupon->webView(), QStringLiteral("手续费千分之五")));
    EXPECT_FALSE(ui::NetworkActivityIndicator::isVisible());

    auto* plan = show(new TRVMyLanxScorePlanViewController);
    EXPECT_TRUE(plan->loadingView() && plan->loadingView()->isVisible()) << "the plan is asked for";
    // The loading view covers the request for the plan, not the load of its page, which goes on
    // under the activity indicator alone.
    ASSERT_TRUE(waitFor([plan] { return !plan->loadingView()->isVisible(); }));
    // A short page may already be loaded by now, so the indicator is compared with the view's
    // state instead of being expected on.
    EXPECT_EQ(ui::NetworkActivityIndicator::isVisible(), plan->planWV()->isLoading()) << "on while the plan's page loads";
    loaded(plan->planWV());
    EXPECT_FALSE(ui::NetworkActivityIndicator::isVisible());
    waitForPaint(plan->planWV());
    EXPECT_TRUE(render(QStringLiteral("points-plan")));
}

// The points plan stands in a rounded, clear frame on the screen's grey, laid
// out as a desktop page scaled to the frame's width (so it never scrolls
// sideways), its type set larger once it has loaded.
TEST_F(ToolPagesTest, ThePointsPlanIsScaledToFitInARoundedClearFrameAndSetLarger)
{
    auto* plan = show(new TRVMyLanxScorePlanViewController);
    ui::WebView* web = plan->planWV();
    ASSERT_TRUE(pageLoaded(web, QStringLiteral("每日签到")));
    const auto evaluate = [web](const QString& script) {
        // The script answers later through a callback that writes into this local, so the function
        // must not return before the answer is there. The optional tells a script that yielded no
        // value from one that has not answered yet.
        std::optional<QVariant> answer;
        web->runJavaScript(script, [&answer](const QVariant& value) { answer = value; });
        testing_support::waitForEvent([&answer] { return answer.has_value(); });
        return answer.value_or(QVariant());
    };
    // Asked again and again, because the type size is set by a step after the load and may not be
    // in place when the text can first be read.
    EXPECT_TRUE(testing_support::waitUntil(
        [&] { return evaluate(QStringLiteral("document.body.style.fontSize")).toString() == QLatin1String("44px"); },
        30000))
        << "the larger type once the page has loaded";
    // The page must see the layout width whatever the frame's width is; only then is it scaled
    // down as a whole and not laid out for a narrow screen. The margin of 5 allows for rounding of
    // the scale.
    EXPECT_NEAR(evaluate(QStringLiteral("document.documentElement.clientWidth")).toDouble(),
                ui::WebView::LayoutWidth, 5)
        << "a desktop page's width in a " << web->width() << "-point frame";
    // Content wider than the page's visible width would make scrollWidth the larger of the two, so
    // equality means nothing sticks out at the side.
    EXPECT_EQ(evaluate(QStringLiteral("document.documentElement.scrollWidth")).toDouble(),
              evaluate(QStringLiteral("document.documentElement.clientWidth")).toDouble())
        << "nothing to scroll sideways";
    // A horizontal scroll bar would take its height off the page (the two
    // may differ by a rounding at this scale).
    EXPECT_LE(std::abs(evaluate(QStringLiteral("window.innerHeight - document.documentElement.clientHeight")).toInt()), 1)
        << "no horizontal scroll bar";

    // The corners are cut off, and where the page draws nothing the screen shows through.
    EXPECT_FALSE(web->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(web->mask().contains(QPoint(web->width() - 1, web->height() - 1)));
    // Bounds the rounding from above: for a circular corner, (5, 5) stays inside up to a radius of
    // about 17, since the distance 1.41 * (17 - 5) = 17 just reaches the arc. The corner pixels
    // above bound it from below.
    EXPECT_TRUE(web->mask().contains(QPoint(5, 5)));
    // Before the page is drawn the grey would be there anyway, so the pixel below proves a clear
    // page only after the paint.
    waitForPaint(web);
    const QImage screen = plan->view()->grab().toImage();
    // A point in the middle, 20 above the lower edge, where the page has no content. The widget
    // position is used directly as an image pixel, which holds at a device pixel ratio of 1.
    EXPECT_EQ(screen.pixelColor(web->mapTo(plan->view(), QPoint(web->width() / 2, web->height() - 20))),
              TRVBaseViewController::screenBackgroundColor())
        << "a clear page";
    EXPECT_TRUE(render(QStringLiteral("points-plan-fitted")));
}

} // namespace
