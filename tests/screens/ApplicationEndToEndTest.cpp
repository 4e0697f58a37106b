// The whole application on the offscreen platform against the stand-in
// server: the first start from the region choice to the tabs, as a user goes.
#include "EndToEndTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareView.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailShareViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/PlaceholderTextView/TRVPlaceholderTextView.h"
#include "UI/Common/WBTextView/WBTextView.h"
#include "Common/TRVLocalizedString.h"
#include "controllers/NavigationItem.h"
#include "text/EmoticonKeyboardView.h"
#include "Common/TRVMapHelper.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "ToolScreensTestSupport.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"
#include "UI/Mainland/LanxService/TRVServiceViewController.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"
#include "UI/Mainland/Tool/Rate/TRVChangeCurrencyViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateCell.h"
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#include "UI/Mainland/Tool/TRVToolViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"
#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "seed/SamplePages.h"
#include "UserDefaults.h"
#include "controls/SegmentedControl.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"
#include "text/TextView.h"
#include "web/WebView.h"
#include "WebPageText.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "core/View.h"
#include "controllers/BarButtonItem.h"
#include "table/TableView.h"
#include "store/Store.h"
#include "testing/Snapshot.h"
#include "text/TextField.h"

#include <QUrl>

namespace {

// Drives the application from its delegate through taps, swipes and typed text, and judges it by
// what the screens show, what the server logged and what its store kept. The helpers bring a test
// to a starting point: `finishTheFirstStart` needs a `delegate` that already shows the region
// choice, while `startAtTheMainlandHome` launches and hands back the home, or null. From there the
// tests follow the navigation stack, reading its top controller after each step. Time on the
// simulated clock has to be advanced past delays and transitions before the next screen is looked
// up, and server answers are polled for.
class ApplicationEndToEndTest : public EndToEndTest
{
protected:
    // Finds the button by its object name anywhere below the screen's view. A missing button is a
    // fatal failure, but that leaves this helper alone: the calling test runs on unless it wraps
    // the call in ASSERT_NO_FATAL_FAILURE. A tap that does not land is recorded without stopping
    // anything.
    static void tapButton(ui::ViewController* screen, const char* name)
    {
        auto* button = screen->view()->findChild<ui::Button*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(ui::user::tap(button)) << name;
    }

    // Types `number` into the home's waybill box and searches from the keyboard's
    // bar, as a user does: the detail that opens, if any.
    static TRVSearchWaybillDetailViewController* searchFromTheHome(TRVHomeViewController* home, const QString& number)
    {
        // EXPECT rather than ASSERT here, since gtest's fatal assertions can be used only in
        // functions returning void.
        EXPECT_TRUE(ui::user::tap(home->waybillTextField()));
        ui::user::type(home->waybillTextField(), number);
        EXPECT_TRUE(ui::user::tap(home->toolbar()->items()[3]->view())); // "搜索" on the keyboard's bar
        advance(ui::Window::TransitionMs);
        // The cast gives null when another screen is on top, for instance when the search pushed
        // nothing and the home is still there, so callers check the pointer before using it.
        return qobject_cast<TRVSearchWaybillDetailViewController*>(home->navigationController()->topViewController());
    }

    // The region chosen on the first start's screen: "完成", then through the
    // guide pages to the tabs. Use with ASSERT_NO_FATAL_FAILURE.
    void finishTheFirstStart()
    {
        // The button is looked up from the navigation controller, not from the region screen
        // inside it, because the bar with its right button belongs to the former.
        tapButton(delegate->setCountryNC(), "rightBarButton");
        advance(ui::Window::TransitionMs);
        ASSERT_EQ(delegate->window()->rootViewController(), delegate->guidPagesVC());
        // Three swipes (`page` is 1, 2, 3) lead from the first guide page to the one with
        // `lastPageButton`. The second given after each lets the scroll come to rest, so that the
        // next swipe starts from a settled page.
        for (int page = 1; page < 4; ++page) {
            EXPECT_TRUE(ui::user::swipe(delegate->guidPagesVC()->m_scrView(), -200));
            advance(1000);
        }
        tapButton(delegate->guidPagesVC(), "lastPageButton");
        advance(ui::Window::TransitionMs);
    }

    // The mainland home of a user who has been through the first start before.
    TRVHomeViewController* startAtTheMainlandHome()
    {
        // A fatal failure inside `launch()` ends that call and not this one, so the flag has to be
        // asked before the window and its tabs are touched. The flag also covers fatal failures
        // recorded earlier in the same test.
        launch();
        if (HasFatalFailure())
            return nullptr;
        // Both steps may come out null, no stack in the selected tab or another screen on top of
        // it; the caller sees one null for either and asserts on it.
        ui::NavigationController* stack = selectedStack();
        return stack ? qobject_cast<TRVHomeViewController*>(stack->topViewController()) : nullptr;
    }
};

// Runs in one sitting through the region choice, the guide pages, the tabs, the home's banner and
// nearby count, and last the start-up requests. Each stage relies on the state the one before
// left, so a stage cannot be moved or dropped without looking at those after it.
TEST_F(ApplicationEndToEndTest, FirstStartThroughTheGuidePagesToTheTabs)
{
    // The delegate is made by hand here so that the test can look at the window while the region
    // choice is still its root.
    delegate = std::make_unique<AppDelegate>();
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()));
    EXPECT_TRUE(TRVPersistentManager::getInstance().QUBIXUrl().startsWith(server->rootUrl()))
        << "requests go to the stand-in server";
    ui::Window* window = delegate->window();
    ASSERT_EQ(window->rootViewController(), delegate->setCountryNC());
    EXPECT_TRUE(
        ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/first-start-region.png")));

    ASSERT_NO_FATAL_FAILURE(finishTheFirstStart());
    ASSERT_EQ(window->rootViewController(), delegate->viewController());

    // The welcome image gets its full time before the tab bar is read and tapped.
    advance(MainViewController::WelcomeImageMs);
    TRVTabbarViewController* tabs = delegate->viewController()->tabbarViewController();
    QStringList titles;
    for (ui::Label* label : tabs->tabBarLabels())
        titles << label->text();
    EXPECT_EQ(titles, (QStringList{"首页", "消息通知", "发现", "我的澜迅", "设置"}));
    // Index 4 is "设置", the last of the five titles just compared. The tap back to index 0 is
    // needed as well: what follows takes the home from the selected tab's stack.
    EXPECT_TRUE(ui::user::tap(tabs->tabBarButtons()[4]));
    EXPECT_EQ(tabs->selectedIndex(), 4);
    EXPECT_TRUE(ui::user::tap(tabs->tabBarButtons()[0]));
    EXPECT_TRUE(
        ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/first-start-tabs.png")));

    // The home asks the server for its banners on appearing, and for the points
    // near the user once a fix arrives (a fix at the Zhangjiang point: two are near).
    auto* stack = qobject_cast<ui::NavigationController*>(tabs->selectedViewController());
    ASSERT_NE(stack, nullptr);
    auto* home = qobject_cast<TRVHomeViewController*>(stack->topViewController());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(testing_support::waitUntil([home] {
        testing_support::clock().settle(); // answers come through the main queue
        return !home->bannerArray().isEmpty();
    }))
        << "the server's banners";
    EXPECT_TRUE(home->isBannerTurning());
    // Looked up afresh each time: a later advertisement answer (the home asks
    // again when it reappears) builds the banner's pages anew.
    const auto firstBannerPicture = [home] {
        // While the banner's pages are being rebuilt there may be no such view; the invalid
        // QSize() returned then differs from 640 x 300, so the poll goes on instead of following a
        // null pointer.
        const auto* banner =
            home->bannerScrollView()->contentView()->findChild<ui::ImageView*>(QStringLiteral("banner0"));
        return banner ? banner->image().size() : QSize();
    };
    // Asserted apart from the wait below, so that a banner view that was never built is told from
    // a picture that did not arrive.
    ASSERT_TRUE(home->bannerScrollView()->contentView()->findChild<ui::ImageView*>(QStringLiteral("banner0")));
    EXPECT_TRUE(testing_support::waitUntil([&] { return firstBannerPicture() == QSize(640, 300); }))
        << "the banner's picture from the server";
    // Posting the notification takes the place of a position fix from the map. The values are
    // chosen so that the request shows what the home does to them: cityID 0310100 goes out as
    // 310100, and latitude 31.205711 as 31.203500, a converted position written with six decimals
    // rather than the raw fix.
    platform::NotificationCenter::defaultCenter().post(
        TRVMapHelper::userLocationNotification(),
        QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0310100")},
                    // at the Zhangjiang point, which the server keeps at 31.2035, 121.5903
                    {QStringLiteral("latitude"), 31.205711},
                    {QStringLiteral("longitude"), 121.586095}});
    EXPECT_TRUE(testing_support::waitUntil(
        [home] {
            testing_support::clock().settle();
            return home->shopNumLabel()->text() == QStringLiteral("发现2个");
        }))
        << home->shopNumLabel()->text().toStdString();
    // The log gives an optional, empty when the method was never asked for, hence the assertion
    // before its parameters are read.
    const auto count = server->requestLog().last(QStringLiteral("store.nearTotalCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("310100"))
        << "the city without its first character";
    EXPECT_EQ(count->params.value(QStringLiteral("latitude")).toString(), QStringLiteral("31.203500"));
    // One interval starts the turn from page 0 to page 1; the further second gives the slide time
    // to end before the page control is read and the picture saved.
    advance(TRVHomeViewController::BannerIntervalMs);
    advance(1000);
    EXPECT_EQ(home->bannerPageControl()->currentPage(), 1) << "the banner turned";
    EXPECT_TRUE(
        ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/first-start-home.png")));

    // The start-up's requests reach the server in its own coding and are answered.
    const auto received = [this](const char* method) {
        return server->requestLog().last(QString::fromLatin1(method)).has_value();
    };
    EXPECT_TRUE(testing_support::waitUntil(
        [&] { return received("qubix.getSystemUrl") && received("mobile.checkVersion"); }, 10'000));
    // An empty queue means that no request of the service is still running, and the settle after
    // it lets the last answers reach the screens. The checks below depend on this order: looked at
    // sooner, "no rejections" and "no alert" could hold merely because nothing had come yet.
    EXPECT_TRUE(testing_support::waitUntil(
        [this] { return facade.service.httpQueue().activeOperationCount() == 0; }));
    ui::user::settle();
    EXPECT_TRUE(server->requestLog().rejections().isEmpty());
    // The optional is asserted first because the next line reads through it. The server names
    // version 1.0.0, which leads to no offer of an update.
    ASSERT_TRUE(delegate->viewController()->responseData().has_value()) << "the version check was answered";
    EXPECT_EQ(delegate->viewController()->responseData()->currentVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no update offered for the same version";
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() +
                                            QStringLiteral("/first-start-answered.png")));
}

// The URL table is asked half a second after launch, while the first start's
// region choice is still up: the transit-time page it names is the mainland's.
// Choosing the United States asks it again, and the tools page opens the page
// in English, as the forbidden items are.
TEST_F(ApplicationEndToEndTest, AFirstStartInTheUnitedStatesOpensTheTransitTimePageInEnglish)
{
    delegate = std::make_unique<AppDelegate>();
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()));
    ui::Window* window = delegate->window();
    ASSERT_EQ(window->rootViewController(), delegate->setCountryNC());
    // The wait goes past the delay after which the URL table is asked, and the log must then hold
    // that request while the region choice is still up. Were the table first asked after the
    // choice, the test would no longer show that choosing a region asks it again.
    waitIdle(AppDelegate::RefreshDelayMs);
    waitIdle();
    ASSERT_TRUE(server->requestLog().last(QStringLiteral("qubix.getSystemUrl")));
    // The starting point for the comparison: without it, an English page at the end could come
    // from a table that had been in English all along.
    ASSERT_FALSE(TRVPersistentManager::getInstance().effectiveTimeUrl().contains(QStringLiteral("script=")))
        << "asked for the mainland";

    auto* region = qobject_cast<TRVSettingRegionViewController*>(delegate->setCountryNC()->topViewController());
    ASSERT_NE(region, nullptr);
    bool tapped = false;
    // Goes through the tiles on screen and compares their labels with the localized name, so it
    // does not depend on the order of the regions. `tapped` stays false if the tile is not among
    // them or the tap does not land, and the assertion below tells both.
    for (ui::CollectionViewCell* cell : region->countryCVC()->visibleCells()) {
        const auto* label = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"));
        if (label && label->text() == TRVLocalizedString("美国"))
            tapped = ui::user::tap(cell);
    }
    ASSERT_TRUE(tapped) << "the United States' tile";
    ASSERT_NO_FATAL_FAILURE(finishTheFirstStart());
    advance(MainViewController::WelcomeImageMs);
    waitIdle();

    ui::NavigationController* stack = selectedStack();
    ASSERT_NE(stack, nullptr);
    // With this region the first tab holds the overseas home, a different class from the mainland
    // one, so `startAtTheMainlandHome` would be of no use here.
    auto* home = qobject_cast<TRVHomeViewController_OS*>(stack->topViewController());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("toolTile"))));
    advance(ui::Window::TransitionMs);
    auto* tools = qobject_cast<TRVToolViewController*>(stack->topViewController());
    ASSERT_NE(tools, nullptr);
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("aging"))));
    advance(ui::Window::TransitionMs);
    auto* aging = qobject_cast<TRVWebViewController*>(stack->topViewController());
    ASSERT_NE(aging, nullptr);
    // This is the title of the screen; "Transit Times" below is the title inside the served HTML.
    // They are two different strings, and both have to be English.
    EXPECT_EQ(aging->title(), QStringLiteral("Transit Time"));
    const QUrl page(aging->urlStr().value_or(QString()));
    // Path and query are handed to the server's own page function, which gives the HTML at once,
    // without waiting for the web engine. A screen without an address yields an empty URL, and the
    // assertion on `html` then reports it.
    const std::optional<QByteArray> html = devserver::servedPage(page.path().toUtf8(), page.query().toUtf8());
    ASSERT_TRUE(html) << page.toString().toStdString();
    EXPECT_TRUE(html->contains("<title>Transit Times</title>")) << html->left(400).toStdString();
}

// Takes two ways to the same number in one launch. The search from the home comes first because
// the query screen, opened afterwards, is expected to remember it.
TEST_F(ApplicationEndToEndTest, ANumberTypedOnTheHomeOpensItsRouteAndTheTrackingTileOpensTheQuery)
{
    TRVHomeViewController* home = startAtTheMainlandHome();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    ui::Window* window = delegate->window();

    TRVSearchWaybillDetailViewController* detail = searchFromTheHome(home, QStringLiteral("612345678901"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678901"));
    EXPECT_TRUE(testing_support::waitUntil([detail] {
        ui::user::settle();
        return !detail->routeArray().isEmpty();
    })) << "the route from the server";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    // Row 0 of the route is the newest event, so a delivered waybill shows its signature line
    // there.
    auto* newest = qobject_cast<TRVSearchWaybillDetailBaseCell*>(detail->routeTableView()->cellForRow({0, 0}));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->routeLabel()->text(), QStringLiteral("快件已签收，签收人：本人"));
    EXPECT_FALSE(stack->isNavigationBarHidden()) << "the home hides the bar; the detail shows it again";
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/home-to-detail.png")));

    // Popped without animation, so a settle is enough for the home to be back on top. Its tiles
    // can be tapped only then.
    stack->popViewController(false);
    ui::user::settle();
    ASSERT_EQ(stack->topViewController(), home);
    tapButton(home, "searchTile");
    advance(ui::Window::TransitionMs);
    auto* query = qobject_cast<TRVSearchWaybillViewController*>(stack->topViewController());
    ASSERT_NE(query, nullptr);
    QStringList remembered;
    for (const auto& row : query->queryWaybillHistoryArray())
        remembered << row.waybillID();
    // Comparing the whole list with one entry also rules out a number remembered twice and history
    // left over from elsewhere.
    EXPECT_EQ(remembered, QStringList{QStringLiteral("612345678901")}) << "the query is in the history";
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/home-to-query.png")));
}

// A guest who looks up a number whose signature picture needs no code: the
// picture is the server's for a member only, so its tab leads to the login
// (not to a network failure); back on the page after the login, it shows.
TEST_F(ApplicationEndToEndTest, AGuestLogsInForTheSignaturePictureAndSeesItBackOnThePage)
{
    TRVHomeViewController* home = startAtTheMainlandHome();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    TRVSearchWaybillDetailViewController* detail = searchFromTheHome(home, QStringLiteral("612345678901"));
    ASSERT_NE(detail, nullptr);
    waitIdle();
    ASSERT_FALSE(detail->routeArray().isEmpty());
    // A precondition of the case: for a picture that does need a code, the tab would not stand for
    // the plain member check this test is about.
    ASSERT_FALSE(detail->isSMS()) << "this picture is offered without a code";
    // The tab is found by its tag at every use instead of being kept in a pointer, so the lookups
    // after the login take whatever button the page has by then. It gives null when the page
    // offers no such tab.
    const auto signTab = [detail] {
        return qobject_cast<ui::Button*>(ui::viewWithTag(detail->functionTabView(), TRVWaybillDetailRules::SignImageTabTag));
    };
    ASSERT_NE(signTab(), nullptr);

    ASSERT_TRUE(ui::user::tap(signTab()));
    // Two times add up here, the delay before a page change and the transition of the login coming
    // up; the presented controller is looked for after both.
    waitIdle(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no network failure is told";
    // The login is presented over the root in a navigation controller of its own, not pushed on
    // the home's stack. That is why the detail is still the top of `stack` once the login has
    // closed.
    auto* presented = qobject_cast<ui::NavigationController*>(
        delegate->window()->rootViewController()->presentedViewController());
    ASSERT_NE(presented, nullptr) << "the login comes up";
    auto* login = qobject_cast<TRVLoginViewController*>(presented->topViewController());
    ASSERT_NE(login, nullptr);
    // The guest's tap must not have sent the picture request at all; a refused request would leave
    // its trace in this log.
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("waybill.querywaybillImageHome")).has_value());
    saveWindow(QStringLiteral("guest-signature-login.png"));

    // std::pair deduces its types from decayed arguments, so both names become const char*
    // although the literals differ in length. The two pairs therefore share one type, which a
    // braced list in a range-for needs.
    for (const auto& [name, text] : {std::pair{"pwdAccountTextField", kMemberAccount},
                                     std::pair{"pwdPasswordTextField", kMemberPassword}}) {
        auto* field = login->view()->findChild<ui::TextField*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        ASSERT_TRUE(ui::user::tap(field)) << name;
        ui::user::type(field, text);
    }
    tapButton(login, "pwdLoginButton");
    // Each poll also moves the clock on by the page delay, because closing takes both: the
    // server's answer to the login and the delayed steps that follow it.
    ASSERT_TRUE(testing_support::waitUntil([this] {
        advance(TRVPageUtility::DelayMs);
        return !delegate->window()->rootViewController()->presentedViewController();
    })) << "the login closes";
    // A closed login alone does not prove success, so the session is asked as well before the
    // picture is requested again.
    ASSERT_TRUE(facade.facade.isLogin());
    waitIdle(ui::Window::TransitionMs);
    ASSERT_EQ(stack->topViewController(), detail) << "back on the page";

    ASSERT_NE(signTab(), nullptr);
    ASSERT_TRUE(ui::user::tap(signTab()));
    ASSERT_TRUE(testing_support::waitUntil([detail] {
        ui::user::settle();
        return !detail->signImageView()->image().isNull();
    })) << "the picture comes for the member";
    EXPECT_TRUE(detail->signImageView()->isVisible());
    EXPECT_TRUE(signTab()->isSelected());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    saveWindow(QStringLiteral("guest-signature-after-login.png"));
}

// Waits until the page shows `text` (its scripts have run), then until the
// engine has painted it in place of what was there before.
bool pageShows(ui::WebView* web, const QString& text)
{
    // Taken before any waiting, as the picture that the repaint is later compared with.
    const QImage before = web->grab().toImage();
    const bool shown = testing_support::waitUntil(
        [&] {
            ui::user::settle();
            return !web->isLoading() && testing_support::pageText(web).contains(text);
        },
        30000);
    // The outcome of this second wait is not part of the result: the text alone decides what is
    // returned. The wait is there for the snapshots, since the text can be in the page before its
    // pixels are on the widget. Each wait has its own limit of 30 seconds.
    testing_support::waitUntil(
        [&] {
            const QImage now = web->grab().toImage();
            // A changed picture is not enough, because the engine may first clear the view: a page
            // gone all white differs from `before` but has one colour. More than four colours
            // means that something has been drawn on it.
            return now != before && ui::distinctColours(now) > 4;
        },
        30000);
    return shown;
}

// Looks through section 0 and taps the first row whose text matches exactly; false means that no
// row did or that the tap failed. Each row is scrolled to the middle before its cell is asked for,
// since a table hands out cells for the rows it shows, and the tap needs the cell on screen.
bool tapRowWithText(ui::TableView* table, const QString& text)
{
    for (int row = 0; row < table->numberOfRows(0); ++row) {
        table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Middle);
        ui::TableViewCell* cell = table->cellForRow({0, row});
        if (cell && cell->textLabel()->text() == text)
            return ui::user::tap(cell);
    }
    return false;
}

// Visits the tools one after another on a single stack, and every part ends with `back()` so that
// the next begins on the tools page. A part that leaves a screen behind would break the following
// ones, whose top-controller checks would find the wrong page.
TEST_F(ApplicationEndToEndTest, TheToolsFromTheHomeTilesAnswerFromTheServer)
{
    // Set before the launch, so that the Chinese titles and answers compared below do not depend
    // on the language of the machine.
    platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("zh-Hans")});
    TRVHomeViewController* home = startAtTheMainlandHome();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    ui::Window* window = delegate->window();
    const QString out = testing_support::outputFolder() + QStringLiteral("/e2e-tools-");
    const auto shot = [&](const char* name) {
        EXPECT_TRUE(ui::saveViewPng(window, out + QString::fromLatin1(name) + QStringLiteral(".png"))) << name;
    };
    const auto back = [&] {
        stack->popViewController(false);
        ui::user::settle();
    };
    // Wraps a condition so that every poll first lets pending work run; without the settle an
    // answer that has arrived might not have reached the screen. The condition may be held by
    // reference because the wait ends before this call returns.
    const auto answered = [&](const std::function<bool()>& condition) {
        return testing_support::waitUntil([&] {
            ui::user::settle();
            return condition();
        });
    };
    const auto chooseRegion = [&](const QStringList& names) { return choosePlaces(stack, names); };

    tapButton(home, "toolTile");
    advance(ui::Window::TransitionMs);
    auto* tools = qobject_cast<TRVToolViewController*>(stack->topViewController());
    ASSERT_NE(tools, nullptr);
    shot("page");

    // Freight: both ends from the region choice, a weight, the price and the history row.
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("freight"))));
    advance(500);
    // The mainland tools page opens the same freight screen class as Hong Kong, Macau and Taiwan,
    // hence the `_HMT` type in a mainland test.
    auto* freight = qobject_cast<TRVFreightViewController_HMT*>(stack->topViewController());
    ASSERT_NE(freight, nullptr);
    ASSERT_TRUE(ui::user::tap(freight->queryConditionsTV()->cellForRow({0, 0})));
    ASSERT_NE(qobject_cast<TRVAddressPickerViewController*>(stack->topViewController()), nullptr);
    shot("region-choice");
    ASSERT_TRUE(chooseRegion({"广东省", "广州市", "天河区"}));
    ASSERT_TRUE(ui::user::tap(freight->queryConditionsTV()->cellForRow({0, 1})));
    // The levels differ by place: Guangdong takes three choices (province, city, district),
    // Beijing two, as the city stands at the first level.
    ASSERT_TRUE(chooseRegion({"北京市", "朝阳区"}));
    ASSERT_TRUE(ui::user::tap(freight->numberTF()));
    ui::user::type(freight->numberTF(), QStringLiteral("1"));
    ASSERT_TRUE(ui::user::tap(freight->queryButton()));
    ASSERT_TRUE(answered([&] { return !freight->queryResult().isEmpty(); }));
    // One kilogram stays within the first weight, so the estimate is the 12 yuan of the first
    // weight with nothing added at 2 yuan per further kilogram.
    EXPECT_EQ(freight->queryResult(), QStringLiteral("标准快递<br>首重：12元<br>续重：2元/公斤<br>预计运费：12元"));
    shot("freight-answer");
    ASSERT_TRUE(ui::user::tap(stack->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton")))) << "清除";
    // One query must leave exactly one history row, which also needs the cache to be empty at the
    // start. The row's origin is the city, the second of the three names chosen, not the province
    // or the district.
    ASSERT_EQ(freight->cacheDataArray().size(), 1);
    EXPECT_TRUE(freight->queryHistoryTV()->isVisible());
    EXPECT_EQ(freight->cacheDataArray()[0].originCity(), QStringLiteral("广州市"));
    shot("freight-history");
    back();

    // Range: the served areas as rich text.
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("range"))));
    advance(500);
    auto* range = qobject_cast<TRVRangeViewController*>(stack->topViewController());
    ASSERT_NE(range, nullptr);
    ASSERT_TRUE(ui::user::tap(range->queryConditionsTV()->cellForRow({0, 0})));
    ASSERT_TRUE(chooseRegion({"广东省", "珠海市", "香洲区"}));
    ASSERT_TRUE(ui::user::tap(range->queryBtn()));
    ASSERT_TRUE(answered([&] { return !range->queryResult().isEmpty(); }));
    // The answer is rich text; toPlainText drops the markup, so the beginning can be compared as
    // the user reads it.
    EXPECT_TRUE(range->resultView()->toPlainText().startsWith(QStringLiteral("服务范围：广东省 珠海市：")));
    shot("range-answer");
    ASSERT_TRUE(ui::user::tap(stack->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"))));
    ASSERT_EQ(range->cacheDataArray().size(), 1);
    EXPECT_EQ(range->cacheDataArray()[0].queryCity(), QStringLiteral("珠海市"));
    shot("range-history");
    back();

    // Exchange rate: an amount, another currency, the converted amount.
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("rate"))));
    advance(500);
    auto* rate = qobject_cast<TRVRateViewController*>(stack->topViewController());
    ASSERT_NE(rate, nullptr);
    // The currency is not changed by a tap: swiping the target row by 200 opens the chooser. The
    // chooser closes itself after a row is tapped, so the rate screen has to be on top again
    // without a `back()`.
    ASSERT_TRUE(ui::user::swipe(rate->destRateCell(), 200));
    auto* chooser = qobject_cast<TRVChangeCurrencyViewController*>(stack->topViewController());
    ASSERT_NE(chooser, nullptr);
    shot("rate-chooser");
    chooser->currencyTV()->scrollToRow({0, 1}, ui::TableView::ScrollPosition::Middle);
    ASSERT_TRUE(ui::user::tap(chooser->currencyTV()->cellForRow({0, 1}))) << "港币";
    advance(500);
    ASSERT_EQ(stack->topViewController(), rate);
    ASSERT_TRUE(ui::user::tap(rate->sourceRateCell()->numberTF()));
    ui::user::type(rate->sourceRateCell()->numberTF(), QStringLiteral("91"));
    ASSERT_TRUE(ui::user::tap(stack->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton")))) << "查询";
    // The target amount stands at "0" until the answer comes, so a text other than "0" is the sign
    // of it.
    ASSERT_TRUE(answered([&] { return rate->destRateCell()->numberTF()->text() != QStringLiteral("0"); }));
    // The server's rate is about 0.91 yuan to the Hong Kong dollar: 91 / 0.91 = 100. The tolerance
    // of 1 leaves room for rounding and a slightly different rate.
    EXPECT_NEAR(rate->destRateCell()->numberTF()->text().toDouble(), 100.0, 1.0) << "91 yuan in Hong Kong dollars";
    shot("rate-answer");
    back();

    // Forbidden items: the first page at once, another by its segment.
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("forbidden"))));
    advance(500);
    auto* forbidden = qobject_cast<TRVForbiddenViewController*>(stack->topViewController());
    ASSERT_NE(forbidden, nullptr);
    ASSERT_TRUE(pageShows(forbidden->forbiddenWV(), QStringLiteral("锂电池")));
    QWidget* segments = forbidden->forbiddenSC();
    // Five sixths of the width is the middle of the third of three equal segments: at a width of
    // 300 the tap lands at 250, between 200 and 300.
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 5 / 6, segments->height() / 2)));
    ASSERT_TRUE(pageShows(forbidden->forbiddenWV(), QStringLiteral("侵犯知识产权的商品")));
    shot("forbidden");
    back();

    // Transit time: the page of the URL table.
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("aging"))));
    advance(500);
    auto* aging = qobject_cast<TRVWebViewController*>(stack->topViewController());
    ASSERT_NE(aging, nullptr);
    // The expected words say that the page's script has run, so finding them shows more than that
    // the HTML was loaded.
    ASSERT_TRUE(pageShows(aging->webView(), QStringLiteral("页面脚本已运行")));
    shot("aging");
    back();

    // Service introduction: the list, then a page.
    ASSERT_TRUE(ui::user::tap(tools->tile(QStringLiteral("service"))));
    advance(500);
    auto* services = qobject_cast<TRVServiceViewController*>(stack->topViewController());
    ASSERT_NE(services, nullptr);
    ASSERT_TRUE(answered([&] { return services->titleArray().size() == 3; }));
    shot("service-list");
    ASSERT_TRUE(tapRowWithText(services->serviceTV(), QStringLiteral("次日达")));
    auto* servicePage = qobject_cast<TRVServiceWebController*>(stack->topViewController());
    ASSERT_NE(servicePage, nullptr);
    ASSERT_TRUE(pageShows(servicePage->webView(), QStringLiteral("限时送达")));
    shot("service-page");
    // Three steps back: from the service page to the list, from the list to the tools page, and
    // from there to the home, which the next part asserts.
    back();
    back();
    back();

    // The home's own service tile: the service pages in turn, ending on the last.
    ASSERT_EQ(stack->topViewController(), home);
    // The tile's object name is `messageTile`, but what it opens is the service page.
    tapButton(home, "messageTile");
    advance(ui::Window::TransitionMs);
    auto* lanxService = qobject_cast<TRVServiceWebController*>(stack->topViewController());
    ASSERT_NE(lanxService, nullptr);
    EXPECT_EQ(lanxService->title(), QStringLiteral("澜迅服务"));
    ASSERT_TRUE(pageShows(lanxService->webView(), QStringLiteral("手续费千分之五")));
    shot("home-service");
    back();

    // A banner opens its page.
    ASSERT_TRUE(testing_support::waitUntil([home] {
        testing_support::clock().settle();
        return !home->bannerArray().isEmpty();
    }));
    // The banner's buttons are there only after the advertisement answer, which is why the banners
    // are waited for before the tap.
    tapButton(home, "bannerButton0");
    advance(ui::Window::TransitionMs);
    auto* banner = qobject_cast<TRVWebViewController*>(stack->topViewController());
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(pageShows(banner->webView(), QStringLiteral("新用户首单立减五元")));
    shot("banner-page");
}

} // namespace

namespace {

// Covers the keyboard way into the route, from the query screen instead of the home. The reach
// check is made on the home, the query screen and the route in turn, each while it is the page in
// the window.
TEST_F(ApplicationEndToEndTest, OnTheQueryScreenOneTapPutsTheCursorInTheNumberFieldAndReturnShowsTheRoute)
{
    TRVHomeViewController* home = startAtTheMainlandHome();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    ui::Window* window = delegate->window();
    EXPECT_EVERY_CONTROL_IN_REACH(window); // the home in its tab set
    tapButton(home, "searchTile");
    advance(ui::Window::TransitionMs);
    auto* query = qobject_cast<TRVSearchWaybillViewController*>(stack->topViewController());
    ASSERT_NE(query, nullptr);
    EXPECT_EVERY_CONTROL_IN_REACH(window);

    ui::TextField* field = query->waybillTextField();
    // One tap and no more: a second one would hide a field that needs two before it takes the
    // keyboard.
    ASSERT_TRUE(ui::user::tap(field));
    EXPECT_TRUE(ui::user::hasKeyboard(field));
    ui::user::type(field, QStringLiteral("612345678901"));
    EXPECT_EQ(field->text(), QStringLiteral("612345678901"));
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/query-typed.png")));
    ui::user::pressKey(field, Qt::Key_Return);
    // Return does not search at once. The search delay has to pass before the detail is pushed,
    // and only then does the transition begin, so the clock is moved in two steps.
    advance(TRVSearchWaybillViewController::SearchDelayMs);
    advance(ui::Window::TransitionMs);
    auto* detail = qobject_cast<TRVSearchWaybillDetailViewController*>(stack->topViewController());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([detail] {
        ui::user::settle();
        return !detail->routeArray().isEmpty();
    })) << "the route from the server";
    ui::TableView* rows = detail->routeTableView();
    ASSERT_EQ(rows->numberOfRows(0), 6);
    auto* newest = qobject_cast<TRVSearchWaybillDetailBaseCell*>(rows->cellForRow({0, 0}));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->routeLabel()->text(), QStringLiteral("快件已签收，签收人：本人"));
    EXPECT_EVERY_CONTROL_IN_REACH(window);
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/query-to-route.png")));
}

} // namespace

namespace {
// Photo writing, uploads and downloads cross threads and sockets: generous, for a loaded machine.
constexpr int kSlowMachineMs = 60000;

// The picked photos of the editor's picker, chosen with taps on the grid.
void pickPhotos(ui::ViewController* editor, const QList<int>& indexes)
{
    // The caller has to let the page delay pass first, or the picker is not presented yet and this
    // gives null.
    auto* picker = qobject_cast<TRVImagesPickerController*>(editor->presentedViewController());
    ASSERT_NE(picker, nullptr);
    auto* grid = qobject_cast<TRVAssetsCollectionViewController*>(picker->childNavigationController()->topViewController());
    ASSERT_NE(grid, nullptr);
    for (int index : indexes) {
        // The indexes must belong to photos the grid shows without scrolling; nothing here scrolls
        // to them.
        ui::CollectionViewCell* cell = grid->collectionView()->cellForItem({0, index});
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(ui::user::tap(cell));
    }
    EXPECT_TRUE(ui::saveViewPng(editor->window(), testing_support::outputFolder() + QStringLiteral("/e2e-goods-picker.png")));
    auto* done = grid->toolbar()->findChild<ui::Button*>(QStringLiteral("pickerDoneButton"));
    ASSERT_NE(done, nullptr);
    // The button counts the choice, "确定2" for two photos, so a tap that did not select its photo
    // shows up here before the picker closes.
    EXPECT_EQ(done->title(), QStringLiteral("确定%1").arg(indexes.size()));
    EXPECT_TRUE(ui::user::tap(done));
}

} // namespace

// Follows one goods message all the way: written in the editor, uploaded, kept by the server, read
// back by the sender, shared as a picture and opened by the receiver from a push. The later parts
// read what the earlier ones stored, so their order is fixed.
TEST_F(ApplicationEndToEndTest, AGoodsMessageWithAnEmoticonAndTwoPhotosIsUploadedAndReadBack)
{
    // The message is sent under the order number and opened by the receiver under the waybill
    // number. Both must belong to the same order at the server, or the last part would find
    // another message or none.
    const QString order = QStringLiteral("O61000004");
    const QString waybill = QStringLiteral("612345678907");
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    QList<platform::PhotoAsset> photos;
    // Each photo is one plain colour, so a single pixel is enough later to tell which of them a
    // thumbnail shows.
    for (const QColor& colour : {QColor(220, 80, 60), QColor(60, 140, 220), QColor(90, 180, 90)}) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(colour);
        photos << kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_%1.JPG").arg(photos.size() + 1));
    }
    TRVHomeViewController* home = startAtTheMainlandHome();
    ASSERT_NE(home, nullptr);

    // The order form keeps its editor; after the order is submitted it has the order's number.
    QObject form;
    auto* editor = TRVGoodsDetailViewController::createDetailByOrderID(order);
    // The parent plays the order form that keeps the editor: being a Qt child, the editor is
    // deleted together with `form` at the end of the test, if it still belongs to it then.
    editor->setParent(&form);
    TRVPageUtility::pushViewController(editor, home, false);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(editor->inputTextView()));
    ui::user::type(editor->inputTextView(), QStringLiteral("两本书"));
    ASSERT_TRUE(ui::user::tap(editor->toolbar()->findChild<QWidget*>(QStringLiteral("switchKeyboardButton"))));
    // The switch button replaces the field's input view; the cast gives null if the emoticon
    // keyboard is not the one in place.
    auto* keyboard = qobject_cast<ui::EmoticonKeyboardView*>(editor->inputTextView()->inputView());
    ASSERT_NE(keyboard, nullptr);
    // The shared keyboard shows the group chosen last, on any screen: the pictures first.
    ASSERT_TRUE(ui::user::tap(keyboard->groupButton(0)));
    // Despite the variable's name, the key looked for is the one that types "[微笑]". It is found by
    // the text it enters, so its position on the keyboard may change.
    ui::EmoticonKeyCell* rose = nullptr;
    for (ui::EmoticonKeyCell* cell : keyboard->keyCells())
        if (cell->keyItem().textToInput == QStringLiteral("[微笑]"))
            rose = cell;
    ASSERT_NE(rose, nullptr);
    // A widget's geometry is given in its parent's coordinates, so the centre of the key can be
    // used directly as a point of the key area.
    ASSERT_TRUE(ui::user::tap(keyboard->keyArea(), rose->geometry().center()));
    EXPECT_TRUE(ui::saveViewPng(editor->window(), testing_support::outputFolder() + QStringLiteral("/e2e-goods-keyboard.png")));
    ASSERT_TRUE(ui::user::tap(editor->toolbar()->findChild<QWidget*>(QStringLiteral("endEditingButton"))));
    ui::user::settle();

    ASSERT_TRUE(ui::user::tap(editor->photoCollectionView()->cellForItem({0, 0})));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("相册")));
    advance(TRVPageUtility::DelayMs);
    // The middle photo is left out on purpose of the case: with 0 and 2 a mix-up between grid
    // index and order of choice would give a different list. A fatal failure inside the helper
    // does not stop the test here; the comparison of the chosen assets below does.
    pickPhotos(editor, {0, 2});
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(editor->selectedAssetsArray(), (QList<platform::PhotoAsset>{photos.at(0), photos.at(2)}));
    EXPECT_EQ(editor->inputCountLabel()->text(), QStringLiteral("25"));
    advance(TRVPlaceholderTextView::FadeMs);
    EXPECT_TRUE(ui::saveViewPng(editor->window(), testing_support::outputFolder() + QStringLiteral("/e2e-goods-editor.png")));

    QStringList uploading;
    QObject listener;
    // Registered before the send button is tapped, so that an early notification is not missed.
    // The list is compared as a whole afterwards, so a second announcement by then would fail too.
    platform::NotificationCenter::defaultCenter().addObserver(
        &listener, TRVGoodsDetailViewController::beginUploadingNotification(),
        [&](const platform::Notification& n) { uploading << n.object.toMap().value(QStringLiteral("orderID")).toString(); });
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->view()));
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !uploading.isEmpty(); }, kSlowMachineMs));
    EXPECT_EQ(uploading, QStringList{order});
    // The queue sends the text, then each photo; the server keeps them.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // Asks the server's database directly, one row for each stored photo. A query that gives
        // no result counts as "not yet". Reading the message back before both rows exist could
        // show it with a photo missing.
        const auto rows = server->store().select(
            QStringLiteral("SELECT idx FROM goods_media_file WHERE orderNo = :order"), {{QStringLiteral("order"), order}});
        return rows && rows->size() == 2;
    }, kSlowMachineMs));

    // Read back as the sent list opens it: the server's copy, shown.
    auto* shown = TRVGoodsDetailViewController::showDetailWithOrderID(order, QStringLiteral("2"), QStringLiteral("2"));
    TRVPageUtility::pushViewController(shown, home, false);
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown->goodsDetailData().has_value(); }, kSlowMachineMs));
    // The emoticon travels as the text "[微笑]" and becomes a picture only when shown, which is why
    // the content holds the token while the text view counts one attachment.
    EXPECT_EQ(shown->goodsDetailData()->content(), QStringLiteral("两本书[微笑]"));
    EXPECT_EQ(shown->goodsDetailData()->fileList().size(), 2);
    EXPECT_EQ(shown->outputTextView()->attachmentCount(), 1) << "the emoticon is drawn as a picture";
    // Two items for two files: a message opened for reading has no extra cell for adding photos,
    // such as the editor offers at index 0.
    EXPECT_EQ(shown->photoCollectionView()->numberOfItems(0), 2);
    // The thumbnails come from the server.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // The cell is fetched anew in every poll, since a reload may put another one in its place,
        // and it may be null for the moment.
        auto* cell = static_cast<TRVGoodsPhotoCell*>(shown->photoCollectionView()->cellForItem({0, 1}));
        if (!cell || cell->imageView()->image().isNull())
            return false;
        // The second photo sent is the third one made, (90, 180, 90): green 180 is above 150 and
        // red 90 below it. The first, (220, 80, 60), fails on both counts, and the one left out,
        // (60, 140, 220), fails on green, so neither can pass for it.
        const QColor seen = cell->imageView()->image().image().pixelColor(10, 10);
        return seen.green() > 150 && seen.red() < 150; // the green photo, not the grey placeholder
    }, kSlowMachineMs));
    EXPECT_TRUE(ui::saveViewPng(shown->window(), testing_support::outputFolder() + QStringLiteral("/e2e-goods-shown.png")));

    // Its share picture goes to the share sheet.
    ASSERT_TRUE(ui::user::tap(shown->navigationItem()->rightItem()->view()));
    ui::user::settle();
    auto* share = qobject_cast<TRVGoodsDetailShareViewController*>(shown->navigationController()->topViewController());
    ASSERT_NE(share, nullptr);
    // The photos reach their round frames; the rest keep placeholders.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        // Tag 1 is the second frame. Its placeholder measures 150 x 150, so any other size is
        // taken as the arrived photo; a real picture of exactly that size would not be recognized.
        auto* second = qobject_cast<ui::ImageView*>(share->shareView()->viewWithTag(TRVGoodsDetailShareView::imageTag(1)));
        return second && second->image().size() != QSize(150, 150);
    }, kSlowMachineMs));
    ASSERT_TRUE(ui::user::tap(share->navigationItem()->rightItem()->view()));
    advance(ShareComponentActionSheet::SlideMs);
    EXPECT_TRUE(ui::saveViewPng(share->window(), testing_support::outputFolder() + QStringLiteral("/e2e-goods-share.png")));
    ASSERT_NE(share->shareComponentActionSheet(), nullptr);
    ASSERT_TRUE(ui::user::tap(share->shareComponentActionSheet()->findChild<QWidget*>(QStringLiteral("shareToWeixin"))));
    ASSERT_EQ(kits.weChat.sentRequests().size(), 1);
    EXPECT_FALSE(kits.weChat.sentRequests().first().bText) << "the picture goes, no text";
    // The sent bytes are decoded again, and the picture must be as large as the share view: the
    // whole view is shared, not just the part on screen.
    EXPECT_EQ(QImage::fromData(kits.weChat.sentRequests().first().message.imageData).size(), share->shareView()->size());

    // The receiver's push of the goods message opens it from the server, by waybill.
    advance(ShareComponentActionSheet::SlideMs);
    // The push carries the waybill under "bno" and no order number, so the page has to find the
    // message by the waybill alone.
    delegate->didReceiveRemoteNotification({{QStringLiteral("type"), QStringLiteral("005")},
                                            {QStringLiteral("bno"), waybill},
                                            {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("您有一条新消息")}}}});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
    advance(TRVPageUtility::DelayMs);
    // The search starts at the window's root and goes to the topmost presented controller, because
    // the page opened from a push need not be on the home's stack.
    auto* stack = qobject_cast<ui::NavigationController*>(TRVPageUtility::topPresentedViewController(delegate->window()->rootViewController()));
    ASSERT_NE(stack, nullptr);
    auto* received = qobject_cast<TRVGoodsDetailViewController*>(stack->topViewController());
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([&] { return received->goodsDetailData().has_value(); }, kSlowMachineMs));
    EXPECT_EQ(received->goodsDetailData()->content(), QStringLiteral("两本书[微笑]"));
    // The same message seen from the other side: opened through the push it is a received one, and
    // its tip names the sender.
    EXPECT_FALSE(received->isSender());
    EXPECT_TRUE(received->tipLabel()->text().contains(QStringLiteral("王先生")));
    EXPECT_TRUE(ui::saveViewPng(received->window(), testing_support::outputFolder() + QStringLiteral("/e2e-goods-received.png")));
}
