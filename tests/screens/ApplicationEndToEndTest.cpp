// The whole application on the offscreen platform against the stand-in
// server: the first start from the region choice to the tabs, as a user goes.
#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"
#include "Shell/AppDelegate.h"
#include "Shell/TRVNotificationProcessor.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "server/DevServer.h"
#include "testing/Snapshot.h"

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

    std::unique_ptr<devserver::DevServer> server;
    platform::fakes::FakeKits kits;
    ScopedFacade facade;
    TRVNotificationProcessor router;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(ApplicationEndToEndTest, FirstStartThroughTheGuidePagesToTheTabs)
{
    TRVNotificationProcessor::setShared(&router);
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

    // The start-up's server requests, as far as the facade sends them, all reach
    // the server in its own coding.
    testing_support::waitUntil([this] { return facade.service.httpQueue().activeOperationCount() == 0; });
    EXPECT_TRUE(server->requestLog().rejections().isEmpty());
    TRVNotificationProcessor::setShared(nullptr);
}

} // namespace
