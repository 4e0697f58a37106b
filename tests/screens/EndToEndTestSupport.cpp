/*
 * Runs the application and its server together for one test, with time moved by hand. SetUp starts
 * the server and hands its root to the application; launch then builds the delegate that tabs,
 * selectedStack, saveWindow and the tap's screens depend on. Each wait has two halves: idle lets
 * requests out be answered, and advance moves the manual clock so that timers fall due. TearDown
 * waits first, then drops the application.
 */
#include "EndToEndTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"

#include "controllers/NavigationController.h"
#include "store/Store.h"
#include "testing/UserInput.h"
#include "testing/Snapshot.h"

void EndToEndTest::SetUp()
{
    devserver::ServerConfig config;
    config.seed = true;
    // The server takes its day from the manual clock, so its dates agree with the application's
    // whatever day the test runs.
    config.today = testing_support::clock().currentDateTime().date();
    server = std::make_unique<devserver::DevServer>(config);
    ASSERT_TRUE(server->start(0)) << server->errorString().toStdString();
    // The root is read after start has succeeded, and set before a test body can launch the
    // application.
    TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());
}

void EndToEndTest::TearDown()
{
    // Requests still out need this thread to be answered: let them end before
    // the screens that asked go.
    EXPECT_TRUE(idle());
    delegate.reset();
    ui::user::settle();
    TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
}

void EndToEndTest::advance(qint64 ms)
{
    testing_support::clock().advance(ms);
    ui::user::settle();
}

bool EndToEndTest::idle()
{
    return waitForAnswers(facade.service.httpQueue());
}

void EndToEndTest::waitIdle(qint64 thenMs)
{
    EXPECT_TRUE(idle());
    advance(thenMs);
}

void EndToEndTest::launch(int countryCode)
{
    // Both settings are stored before the delegate exists, so that the launch finds a returning
    // user's state.
    TRVPersistentManager::getInstance().setM_countryCode(countryCode);
    TRVPersistentManager::getInstance().setM_isFirstStartUp(false);
    delegate = std::make_unique<AppDelegate>();
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions(kits.push.launchOptions()));
    ui::user::settle(); // the window's first frame; the tab set follows it
    advance(MainViewController::WelcomeImageMs);
}

void EndToEndTest::logInAsMember()
{
    TRVLoginInputUIData login;
    login.setUsername(kMemberAccount);
    login.setPassword(kMemberPassword);
    facade.facade.loginWithData(&login);
    // The input data is a local, so waiting here also keeps it alive until the login has been
    // answered.
    ASSERT_TRUE(idle());
    ASSERT_TRUE(facade.facade.isLogin());
}

void EndToEndTest::logInAsRegionalMember(bool overseas)
{
    TRVLoginInputUIData login;
    login.setUsername(overseas ? QStringLiteral("abroad@example.com") : QStringLiteral("91234567"));
    login.setPassword(overseas ? QStringLiteral("trelvo4") : QStringLiteral("trelvo3"));
    facade.facade.loginWithData(&login);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(facade.facade.isLogin());
}

void EndToEndTest::settleDown()
{
    waitIdle(TRVPageUtility::DelayMs);
    // A page's delay may end in new requests or a transition, so a second round waits for those
    // answers and gives animations 500 ms.
    waitIdle(500);
}

void EndToEndTest::tap(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(ui::user::tap(widget));
    settleDown();
}

TRVTabbarViewController* EndToEndTest::tabs() const
{
    return delegate->viewController()->tabbarViewController();
}

ui::NavigationController* EndToEndTest::selectedStack() const
{
    // Null when the selected tab's controller is not a navigation stack.
    return qobject_cast<ui::NavigationController*>(tabs()->selectedViewController());
}

QList<QVariantMap> EndToEndTest::serverRows(const QString& sql, const QVariantMap& values) const
{
    return server->store().select(sql, values).value_or(QList<QVariantMap>());
}

void EndToEndTest::saveWindow(const QString& fileName) const
{
    EXPECT_TRUE(
        ui::saveViewPng(delegate->window(), testing_support::outputFolder() + QLatin1Char('/') + fileName));
}
