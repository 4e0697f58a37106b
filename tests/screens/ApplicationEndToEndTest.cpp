// The whole application on the offscreen platform against the stand-in
// server: the first start from the region choice to the tabs, as a user goes.
#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"
#include "Shell/AppDelegate.h"
#include "Shell/TRVNotificationProcessor.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "Common/TRVMapHelper.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailBaseCell.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "NotificationCenter.h"
#include "controllers/NavigationController.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "controllers/BarButtonItem.h"
#include "table/TableView.h"
#include "server/DevServer.h"
#include "testing/Snapshot.h"
#include "text/TextField.h"

namespace {

class ApplicationEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
        TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
    }
    void TearDown() override
    {
        // Requests still out need this thread to be answered: let them end first.
        TRVHttpQueue& queue = facade.service.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        delegate.reset();
        ui::user::settle();
        TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
    }
    static void advance(qint64 ms)
    {
        testing_support::clock().advance(ms);
        ui::user::settle();
    }
    static void tapButton(ui::ViewController* screen, const char* name)
    {
        auto* button = screen->view()->findChild<ui::Button*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(ui::user::tap(button)) << name;
    }

    // The mainland home of a user who has been through the first start before.
    TRVHomeViewController* startAtTheMainlandHome()
    {
        TRVPersistentManager::getInstance().setM_countryCode(0);
        TRVPersistentManager::getInstance().setM_isFirstStartUp(false);
        delegate = std::make_unique<AppDelegate>();
        if (!delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()))
            return nullptr;
        advance(MainViewController::WelcomeImageMs);
        auto* stack = qobject_cast<ui::NavigationController*>(
            delegate->viewController()->tabbarViewController()->selectedViewController());
        return stack ? qobject_cast<TRVHomeViewController*>(stack->topViewController()) : nullptr;
    }

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    TRVNotificationProcessor router;
    TRVNotificationProcessor::ScopedShared routerInPlace{router};
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(ApplicationEndToEndTest, FirstStartThroughTheGuidePagesToTheTabs)
{
    delegate = std::make_unique<AppDelegate>();
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()));
    EXPECT_TRUE(TRVPersistentManager::getInstance().QUBIXUrl().startsWith(server->rootUrl()))
        << "requests go to the stand-in server";
    ui::Window* window = delegate->window();
    ASSERT_EQ(window->rootViewController(), delegate->setCountryNC());
    EXPECT_TRUE(
        ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/first-start-region.png")));

    tapButton(delegate->setCountryNC(), "rightBarButton");
    advance(ui::Window::TransitionMs);
    ASSERT_EQ(window->rootViewController(), delegate->guidPagesVC());
    for (int page = 1; page < 4; ++page) {
        EXPECT_TRUE(ui::user::swipe(delegate->guidPagesVC()->m_scrView(), -200));
        advance(1000);
    }
    tapButton(delegate->guidPagesVC(), "lastPageButton");
    advance(ui::Window::TransitionMs);
    ASSERT_EQ(window->rootViewController(), delegate->viewController());

    advance(MainViewController::WelcomeImageMs);
    TRVTabbarViewController* tabs = delegate->viewController()->tabbarViewController();
    QStringList titles;
    for (ui::Label* label : tabs->tabBarLabels())
        titles << label->text();
    EXPECT_EQ(titles, (QStringList{"首页", "消息通知", "发现", "我的澜迅", "设置"}));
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
        const auto* banner =
            home->bannerScrollView()->contentView()->findChild<ui::ImageView*>(QStringLiteral("banner0"));
        return banner ? banner->image().size() : QSize();
    };
    ASSERT_TRUE(home->bannerScrollView()->contentView()->findChild<ui::ImageView*>(QStringLiteral("banner0")));
    EXPECT_TRUE(testing_support::waitUntil([&] { return firstBannerPicture() == QSize(640, 300); }))
        << "the banner's picture from the server";
    platform::NotificationCenter::defaultCenter().post(
        TRVMapHelper::userLocationNotification(),
        QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0310100")},
                    {QStringLiteral("latitude"), 31.2035},
                    {QStringLiteral("longitude"), 121.5903}});
    EXPECT_TRUE(testing_support::waitUntil(
        [home] {
            testing_support::clock().settle();
            return home->shopNumLabel()->text() == QStringLiteral("发现2个");
        }))
        << home->shopNumLabel()->text().toStdString();
    const auto count = server->requestLog().last(QStringLiteral("store.nearTotalCount"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("310100"))
        << "the city without its first character";
    EXPECT_EQ(count->params.value(QStringLiteral("latitude")).toString(), QStringLiteral("31.203500"));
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
    EXPECT_TRUE(testing_support::waitUntil(
        [this] { return facade.service.httpQueue().activeOperationCount() == 0; }));
    ui::user::settle();
    EXPECT_TRUE(server->requestLog().rejections().isEmpty());
    ASSERT_TRUE(delegate->viewController()->responseData().has_value()) << "the version check was answered";
    EXPECT_EQ(delegate->viewController()->responseData()->currentVersion(), QStringLiteral("1.0.0"));
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no update offered for the same version";
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() +
                                            QStringLiteral("/first-start-answered.png")));
}

TEST_F(ApplicationEndToEndTest, ANumberTypedOnTheHomeOpensItsRouteAndTheTrackingTileOpensTheQuery)
{
    TRVHomeViewController* home = startAtTheMainlandHome();
    ASSERT_NE(home, nullptr);
    ui::NavigationController* stack = home->navigationController();
    ui::Window* window = delegate->window();

    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    ui::user::type(home->waybillTextField(), QStringLiteral("612345678901"));
    ASSERT_TRUE(ui::user::tap(home->toolbar()->items()[3]->view())); // "搜索" on the keyboard's bar
    advance(ui::Window::TransitionMs);
    auto* detail = qobject_cast<TRVSearchWaybillDetailViewController*>(stack->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678901"));
    EXPECT_TRUE(testing_support::waitUntil([detail] {
        ui::user::settle();
        return !detail->routeArray().isEmpty();
    })) << "the route from the server";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    auto* newest = qobject_cast<TRVSearchWaybillDetailBaseCell*>(detail->routeTableView()->cellForRow({0, 0}));
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->routeLabel()->text(), QStringLiteral("快件已签收，签收人：本人"));
    EXPECT_FALSE(stack->isNavigationBarHidden()) << "the home hides the bar; the detail shows it again";
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/home-to-detail.png")));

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
    EXPECT_EQ(remembered, QStringList{QStringLiteral("612345678901")}) << "the query is in the history";
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/home-to-query.png")));
}

} // namespace

namespace {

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
    ASSERT_TRUE(ui::user::tap(field));
    EXPECT_TRUE(ui::user::hasKeyboard(field));
    ui::user::type(field, QStringLiteral("612345678901"));
    EXPECT_EQ(field->text(), QStringLiteral("612345678901"));
    EXPECT_TRUE(ui::saveViewPng(window, testing_support::outputFolder() + QStringLiteral("/query-typed.png")));
    ui::user::pressKey(field, Qt::Key_Return);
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
