#include "ShellTestSupport.h"
#include "TextClearanceTestSupport.h"

#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "UI/Common/Base/TRVTabbarBadgeView.h"

#include "Folders.h"
#include "Kits.h"
#include "NotificationCenter.h"
#include "analytics/Analytics.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "controllers/TabBar.h"
#include "controls/Button.h"
#include "location/WebGeocoder.h"
#include "push/PushServiceBase.h"
#include "share/ShareCallbackURL.h"
#include "speech/SpeechRecognizer.h"
#include "speech/SpeechService.h"

namespace {

// Kits that write what the application asks of them into one log, so that
// the order across services shows.
class OrderedWeibo : public platform::WeiboShare
{
public:
    explicit OrderedWeibo(QStringList* log) : m_log(log) {}
    void enableDebugMode(bool on) override { *m_log << QStringLiteral("weibo.debug %1").arg(on); }
    bool registerApp(const QString& key) override
    {
        *m_log << QStringLiteral("weibo.register ") + key;
        return true;
    }
    bool isWeiboAppInstalled() const override { return false; }
    bool sendRequest(const platform::WeiboMessage&) override { return false; }
    bool handleOpenURL(const QUrl&, platform::WeiboReceiver*) override { return false; }

private:
    QStringList* m_log;
};

class OrderedWeChat : public platform::WeChatShare
{
public:
    explicit OrderedWeChat(QStringList* log) : m_log(log) {}
    bool registerApp(const QString& id) override
    {
        *m_log << QStringLiteral("wechat.register ") + id;
        return true;
    }
    bool isWXAppInstalled() const override { return false; }
    bool sendReq(const platform::WeChatSendRequest&) override { return false; }
    bool handleOpenURL(const QUrl&, platform::WeChatReceiver*) override { return false; }

private:
    QStringList* m_log;
};

class OrderedPush : public platform::PushServiceBase
{
public:
    explicit OrderedPush(QStringList* log) : m_log(log) {}
    void registerForRemoteNotificationTypes(int types) override
    {
        *m_log << QStringLiteral("push.types %1 (observers %2)")
                      .arg(types)
                      .arg(platform::NotificationCenter::defaultCenter().observerCount(
                          platform::PushService::networkDidLoginNotification()));
    }
    QVariantMap launchOptions() override { return {}; }
    void setupWithLaunchOptions(const QVariantMap& options) override
    {
        *m_log << QStringLiteral("push.setup ") + options.keys().join(QLatin1Char(','));
    }
    void setApplicationIconBadgeNumber(int number) override
    {
        *m_log << QStringLiteral("push.badge %1").arg(number);
    }
    void registerDeviceToken(const QByteArray&) override {}
    void handleRemoteNotification(const QVariantMap&) override {}
    QString registrationID() const override { return {}; }

private:
    QStringList* m_log;
};

class OrderedGeocoder : public platform::WebGeocoder
{
public:
    explicit OrderedGeocoder(QStringList* log) : m_log(log) {}
    void provideAPIKey(const QString& key) override { *m_log << QStringLiteral("maps.key ") + key; }
    QString apiKey() const override { return {}; }
    void geocodeAddress(const QString&, const QString&, const QString&, const QStringList&, Completion,
                        const QObject*) override
    {
    }

private:
    QStringList* m_log;
};

class OrderedAnalytics : public platform::Analytics
{
public:
    explicit OrderedAnalytics(QStringList* log) : m_log(log) {}
    void setAppVersion(const QString& version) override
    {
        *m_log << QStringLiteral("analytics.version ") + version;
    }
    void setCrashReportEnabled(bool on) override { *m_log << QStringLiteral("analytics.crash %1").arg(on); }
    void startWithAppKey(const QString& key) override { *m_log << QStringLiteral("analytics.start ") + key; }
    void beginLogPageView(const QString&) override {}
    void endLogPageView(const QString&) override {}
    void event(const QString&, const QVariantMap&) override {}

private:
    QStringList* m_log;
};

class OrderedSpeech : public platform::SpeechService
{
public:
    explicit OrderedSpeech(QStringList* log) : m_log(log) {}
    void setLogLevel(int level) override { *m_log << QStringLiteral("speech.logLevel %1").arg(level); }
    void setShowLog(bool show) override { *m_log << QStringLiteral("speech.showLog %1").arg(show); }
    void setLogFolder(const QString& folder) override
    {
        *m_log << QStringLiteral("speech.logFolder %1").arg(folder == platform::Folders::caches());
    }
    bool createUtility(const QString& parameters) override
    {
        *m_log << QStringLiteral("speech.utility ") + parameters;
        return true;
    }
    std::unique_ptr<platform::SpeechRecognizer> createRecognizer() override { return nullptr; }

private:
    QStringList* m_log;
};

class StartupTest : public ShellTest
{
protected:
    // The ordered kits in place of the fakes, writing into the request log too.
    void orderKits()
    {
        platform::Kits::setWeibo(&weibo);
        platform::Kits::setWeChat(&weChat);
        platform::Kits::setPush(&push);
        platform::Kits::setWebGeocoder(&geocoder);
        platform::Kits::setAnalytics(&analytics);
        platform::Kits::setSpeech(&speech);
    }
    OrderedWeibo weibo{&requestLog};
    OrderedWeChat weChat{&requestLog};
    OrderedPush push{&requestLog};
    OrderedGeocoder geocoder{&requestLog};
    OrderedAnalytics analytics{&requestLog};
    OrderedSpeech speech{&requestLog};
};

TEST_F(StartupTest, TheLaunchRegistersTheServicesInOrderThenBuildsTheTabsAndRefreshesHalfASecondLater)
{
    orderKits();
    logIn();
    launch();
    const QStringList services{
        "weibo.debug 1",
        "weibo.register 7051924317",
        "wechat.register wx3b7f09c2d5e18a6f",
        "push.types 7 (observers 1)",
        "push.setup ",
        "push.badge 0",
        "maps.key AIzaQm4tRw8LpZ2nXc6VbJ0kHf3GdYs7aEuT1oN",
        "analytics.version " + TRVDeviceInfo::clientVersion(),
        "analytics.crash 1",
        "analytics.start e1f7092bb83c4d6a9f05c3e8",
        "speech.logLevel -1",
        "speech.showLog 1",
        "speech.logFolder 1",
        "speech.utility appid=c03e9f27,timeout=20000",
    };
    const QStringList tabsBuilt{"checkVersion", "getIncrementAddresses", "getThreeInOneCities"};
    EXPECT_EQ(takeRequests(), services + tabsBuilt);
    EXPECT_EQ(delegate->window()->rootViewController(), mainController());
    EXPECT_EQ(ui::Window::keyWindow(), delegate->window());

    advance(499);
    EXPECT_TRUE(takeRequests().isEmpty());
    advance(1);
    EXPECT_EQ(takeRequests(), (QStringList{"getSystemURL", "getMessageList 1 5 1", "getMessageList 1 5 4",
                                           "getSenderAddressBookList 1 5", "getReciverAddressBookList 1 5",
                                           "getReceiveWaybillList 1 5 1", "getSendWaybillList 1 5 1"}));
    advance(60'000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "the refresh runs once";
}

// At launch the start-up picture fills the window: its first frame comes before
// the tab set under it and the requests the set sends, which follow at the next
// turn of the event loop, as a launch without the wait has them.
TEST_F(StartupTest, TheStartUpPicturesFirstFrameComesBeforeTheTabsAndTheirRequests)
{
    struct Case
    {
        const char* name;
        QVariantMap launchOptions;
        int tabBeforeTheFrame; // chosen by another screen before the first frame; -1 none
        int openTab;
        bool tabsBeforeTheFrame;
    };
    const QVariantMap messagePush{
        {platform::PushService::remoteNotificationLaunchKey(), QVariantMap{{"type", "3"}, {"bno", "612345678901"}}}};
    const Case cases[] = {
        {"the home", {}, -1, 0, false},
        {"a tab chosen before the frame", {}, 3, 3, false},
        {"the message tab of a push: no picture-only frame", messagePush, -1, MainViewController::MessageTabIndex,
         true},
    };
    const QStringList startupRequests{"checkVersion", "getIncrementAddresses", "getThreeInOneCities"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logIn();
        store().setM_isFirstStartUp(false);
        delegate = std::make_unique<AppDelegate>();
        delegate->didFinishLaunchingWithOptions(c.launchOptions);
        if (c.tabBeforeTheFrame >= 0)
            delegate->setSelectedTabbar(c.tabBeforeTheFrame);
        takeRequests();
        ui::user::settle(); // the first frame
        ASSERT_EQ(delegate->window()->rootViewController(), mainController());
        if (!c.tabsBeforeTheFrame) {
            EXPECT_EQ(tabs()->numberOfViewControllers(), 0) << "nothing under the picture yet";
            EXPECT_FALSE(takeRequests().contains(QStringLiteral("checkVersion")));
            EXPECT_EQ(delegate->window()->statusBar()->style(), ui::StatusBar::Style::Dark)
                << "the strip the home asks for";
            ui::user::settle(); // what follows it
        }
        EXPECT_EQ(tabRoots(),
                  (QStringList{"TRVHomeViewController", "TRVNotificationViewController", "TRVExplorerViewController",
                               "TRVMyLanxViewController", "TRVSetupViewController"}));
        EXPECT_EQ(tabs()->selectedIndex(), c.openTab);
        auto* open = qobject_cast<ui::NavigationController*>(tabs()->selectedViewController());
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->topViewController()->isVisible()) << "the open tab has appeared";
        const QObjectList layers = mainController()->view()->children();
        EXPECT_GT(layers.indexOf(mainController()->welcomeIV()), layers.indexOf(tabs()->view()))
            << "the picture stays over the tabs";
        if (!c.tabsBeforeTheFrame) {
            EXPECT_EQ(takeRequests(), startupRequests) << "sent once the tabs are there";
        }
        // Over the dark picture the strip's time is white; the home's dark time once it is gone.
        EXPECT_EQ(delegate->window()->statusBar()->drawnStyle(), ui::StatusBar::Style::Light);
        EXPECT_EQ(textsFaint(delegate->window()), QStringList());
        advance(MainViewController::WelcomeImageMs);
        if (c.openTab == 0) {
            EXPECT_EQ(delegate->window()->statusBar()->drawnStyle(), ui::StatusBar::Style::Dark);
        }
        takeRequests();
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(StartupTest, WithoutAMemberTheRefreshFetchesOnlyTheUrlTable)
{
    launch();
    takeRequests();
    advance(500);
    EXPECT_EQ(takeRequests(), QStringList{"getSystemURL"});
}

TEST_F(StartupTest, TheFirstStartGoesFromTheRegionChoiceThroughTheGuidePagesToTheTabs)
{
    launch({}, true);
    TRVNavigationController* regionStack = delegate->setCountryNC();
    ASSERT_NE(regionStack, nullptr);
    EXPECT_EQ(delegate->window()->rootViewController(), regionStack);
    auto* region = qobject_cast<TRVSettingRegionViewController*>(regionStack->topViewController());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->delegate(), delegate.get());
    EXPECT_EQ(regionStack->navigationBar()->tintColor(), QColor(Qt::white));
    EXPECT_TRUE(regionStack->navigationBar()->hasBackgroundImage());
    EXPECT_FALSE(mainController()->isViewLoaded()) << "the tabs wait for the region";
    EXPECT_EQ(takeRequests(), QStringList{}) << "nothing asked before the tabs exist";

    region->view();
    region->didSelectItem(region->countryCVC(), {0, 7}); // 美国
    region->done();
    EXPECT_EQ(delegate->window()->rootViewController(), delegate->guidPagesVC());
    EXPECT_TRUE(delegate->window()->isTransitioning()) << "pushed in from the right";
    EXPECT_TRUE(store().m_isFirstStartUp()) << "not over until the last guide page";
    advance(ui::Window::TransitionMs);

    for (int page = 1; page < 4; ++page) { // the overseas set has four pages
        EXPECT_TRUE(ui::user::swipe(delegate->guidPagesVC()->m_scrView(), -200));
        advance(1000);
    }
    auto* last = delegate->guidPagesVC()->view()->findChild<ui::Button*>(QStringLiteral("lastPageButton"));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(ui::user::tap(last));
    EXPECT_EQ(delegate->window()->rootViewController(), mainController());
    EXPECT_FALSE(store().m_isFirstStartUp());
    EXPECT_EQ(tabRoots(), (QStringList{"TRVHomeViewController_OS", "TRVNotifyLoginViewController",
                                       "TRVMyLanxViewController_OS", "TRVSetupViewController_OS"}))
        << "the tabs of the chosen region";
}

TEST_F(StartupTest, AProcessEndedOnAGuidePageStartsWithTheRegionChoiceAgain)
{
    launch({}, true);
    qobject_cast<TRVSettingRegionViewController*>(delegate->setCountryNC()->topViewController())
        ->done();
    delegate.reset();
    delegate = std::make_unique<AppDelegate>();
    delegate->didFinishLaunchingWithOptions({});
    EXPECT_EQ(delegate->window()->rootViewController(), delegate->setCountryNC());
}

TEST_F(StartupTest, MessageFetchesAreThrottledTo30Seconds)
{
    logIn();
    launch();
    advance(500);
    ASSERT_EQ(takeRequests().filter(QStringLiteral("getMessageList")).size(), 2);

    const QVariantMap push{{QStringLiteral("type"), QStringLiteral("3")}};
    struct Step
    {
        qint64 wait;
        int fetches;
    };
    const Step steps[] = {{10'000, 0}, {19'999, 0}, {1, 2}, {10'000, 0}, {30'000, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.wait);
        advance(step.wait);
        delegate->didReceiveRemoteNotification(push);
        EXPECT_EQ(takeRequests().filter(QStringLiteral("getMessageList")).size(), step.fetches);
    }
}

TEST_F(StartupTest, AFetchWhileLoggedOutDoesNotStartTheThrottle)
{
    launch();
    advance(500);
    delegate->getMessage();
    advance(5'000);
    delegate->getMessage();
    EXPECT_TRUE(takeRequests().filter(QStringLiteral("getMessageList")).isEmpty());
    logIn();
    delegate->getMessage();
    EXPECT_EQ(takeRequests().filter(QStringLiteral("getMessageList")).size(), 2)
        << "the first after a login goes";
}

TEST(TRVMessageFetchThrottleTest, TheFirstFetchGoesThenOneEvery30Seconds)
{
    TRVMessageFetchThrottle throttle;
    struct Step
    {
        qint64 wait;
        bool fetches;
    };
    const Step steps[] = {{0, true}, {0, false}, {29'999, false}, {1, true}, {30'000, true}, {29'000, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.wait);
        testing_support::clock().advance(step.wait);
        EXPECT_EQ(throttle.shouldFetch(), step.fetches);
    }
    EXPECT_EQ(throttle.fetchCount(), 3);
}

TEST_F(StartupTest, BadgesAndTabSelectionOnlyForTabsThatExist)
{
    chooseCountry(0);
    logIn();
    launch();
    struct Case
    {
        const char* name;
        int badge;
        int tab;
        bool tabBadgeShown;
        int iconBadge;
    };
    const Case cases[] = {
        {"message tab", 3, 1, true, 3},      {"home tab: nothing", 7, 0, false, 3},
        {"beyond the tabs", 7, 5, false, 3}, {"message tab cleared", 0, 1, false, 0},
        {"last tab", 2, 4, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate->setBadgeNum(c.badge, c.tab, QStringLiteral("CN"));
        const QList<TRVTabbarBadgeView*> badges = tabs()->tabBarBadgeViews();
        if (c.tab < badges.size()) {
            EXPECT_EQ(badges[c.tab]->isVisibleTo(tabs()->tabBar()), c.tabBadgeShown);
        }
        EXPECT_EQ(kits.push.applicationIconBadgeNumber(), c.iconBadge);
    }

    delegate->setSelectedTabbar(5);
    EXPECT_EQ(tabs()->selectedIndex(), 0);
    delegate->setSelectedTabbar(3);
    EXPECT_EQ(tabs()->selectedIndex(), 3);
    EXPECT_EQ(mainController()->indexOfTabInLaunch(), 3);
    delegate->setSelectedTabbar(0);
    EXPECT_EQ(tabs()->selectedIndex(), 0);
    EXPECT_EQ(mainController()->indexOfTabInLaunch(), 0);
}

TEST_F(StartupTest, ShareAnswersComeBackThroughTheUrlOfTheirApplication)
{
    launch();
    struct Case
    {
        const char* name;
        QUrl url;
        QString source;
        bool success;
    };
    const Case cases[] = {
        {"weibo, sent", platform::ShareCallbackURL::weiboResponse(AppDelegate::weiboAppKey(), 0),
         QStringLiteral("com.sina.weibo"), true},
        {"weibo, cancelled", platform::ShareCallbackURL::weiboResponse(AppDelegate::weiboAppKey(), -1),
         QStringLiteral("com.sina.weibo"), false},
        {"wechat, sent", platform::ShareCallbackURL::weChatResponse(AppDelegate::weChatAppId(), 0),
         QStringLiteral("com.tencent.xin"), true},
        {"wechat, failed", platform::ShareCallbackURL::weChatResponse(AppDelegate::weChatAppId(), -3),
         QStringLiteral("com.tencent.xin"), false},
        {"any other source goes to wechat",
         platform::ShareCallbackURL::weChatResponse(AppDelegate::weChatAppId(), 0), QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(delegate->openURL(c.url, c.source));
        ui::user::settle();
        EXPECT_EQ(alertsOnScreen(), c.success ? QStringList{"|分享成功！|确定"} : QStringList{});
        EXPECT_EQ(ui::user::pressChoiceButton(QStringLiteral("确定")), c.success);
        ui::user::settle();
    }
    EXPECT_EQ(kits.weibo.openedURLs().size(), 2);
    EXPECT_EQ(kits.weChat.openedURLs().size(), 3);
}

TEST_F(StartupTest, ThePushServiceLoginRegistersTheDeviceAndItsMessagesReachTheRouter)
{
    launch();
    EXPECT_EQ(kits.push.registeredNotificationTypes(), 7);
    EXPECT_TRUE(kits.push.isSetUp());
    takeRequests();
    kits.push.login(QStringLiteral("reg-42"));
    ui::user::settle();
    EXPECT_EQ(takeRequests(), QStringList{"registDevice reg-42"});

    // A member holds the phone: a push that comes while nobody is logged in waits
    // for its member instead (PushRoutingTest).
    store().setM_userID(QStringLiteral("M1001"));
    kits.push.deliverMessage(
        {{QStringLiteral("type"), QStringLiteral("130")},
         {QStringLiteral("title"), QStringLiteral("消息")},
         {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("新消息")}}}});
    ui::user::settle();
    EXPECT_EQ(alertsOnScreen(), QStringList{"消息|新消息|取消,查看"});
    EXPECT_TRUE(takeRequests().isEmpty()) << "a message reaches the router only";
}

TEST_F(StartupTest, TheDeviceTokenGoesToThePushService)
{
    launch();
    ui::user::settle();
    EXPECT_EQ(kits.push.deviceToken(), platform::fakes::FakePushService::platformToken());
}

} // namespace

// Run alone, in a process of its own, by the test below.
TEST_F(StartupTest, DISABLED_LibrariesProbe)
{
    chooseCountry(0);
    launch();
    ASSERT_EQ(tabRoots().size(), 5);
    for (const char* library : {"trv_barcode", "trv_media", "libQt6Multimedia", "trv_webengine", "libQt6WebEngine",
                                "trv_positioning", "libQt6Positioning"})
        EXPECT_FALSE(testing_support::libraryMapped(QString::fromLatin1(library))) << library;
}

// Run alone, in a process of its own, by the test below.
TEST_F(StartupTest, DISABLED_FirstFramePictureProbe)
{
    chooseCountry(0);
    store().setM_isFirstStartUp(false);
    delegate = std::make_unique<AppDelegate>();
    delegate->didFinishLaunchingWithOptions({});
    ASSERT_EQ(mainController()->welcomeIV()->animationImages().size(), 1);
    const QImage picture = mainController()->welcomeIV()->animationImages().first().image();
    EXPECT_EQ(picture.size(), QSize(320, 568));
    EXPECT_FALSE(picture.hasAlphaChannel()) << "copied into the window, not blended";
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("libQt6Svg")))
        << "the first frame's picture needs neither Qt's SVG library nor an image plugin";
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("imageformats")));
    ui::user::settle(); // the first frame
    ui::user::settle(); // the tabs, whose icons are drawings
    ASSERT_EQ(tabRoots().size(), 5);
    EXPECT_TRUE(testing_support::libraryMapped(QStringLiteral("libQt6Svg")));
    EXPECT_EQ(ui::Image::named(QStringLiteral("home_send")).size(), QSize(48, 48)) << "drawings are read as before";
}

TEST(StartupLibraries, TheFirstFramesPictureIsReadWithoutAnImagePlugin)
{
    QString output;
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("StartupTest.DISABLED_FirstFramePictureProbe"), &output))
        << output.toStdString();
}

// What only a scan, a sound, a video or a web page needs is not loaded by the
// launch: neither before its first frame nor with the home built after it.
TEST(StartupLibraries, TheLaunchLoadsNoLibraryThatOnlyLaterScreensNeed)
{
    QString output;
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("StartupTest.DISABLED_LibrariesProbe"), &output))
        << output.toStdString();
}
