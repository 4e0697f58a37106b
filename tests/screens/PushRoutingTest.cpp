/*
 * Drives push notifications through a launched application and checks what the user sees: the
 * alert, the screen behind "查看", the tab and the requests sent. Payloads go in either through the
 * running delegate or as launch options, and the shared notification processor keeps the last push
 * and the stack of screens it opened. Presentation happens a tenth of a second later on the test's
 * clock, so the tests advance time before they look. Tests that loop over cases drop the delegate
 * after each case, before the next launch. One test also starts a second process to leave a
 * logged-out device behind.
 */
#include "ShellTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "Folders.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "testing/Snapshot.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// Builds a push as the service would deliver it. A null alert leaves out "aps" altogether, which
// is how the tests send a push that shows no alert.
QVariantMap payload(const QString& type, const QString& alert = QStringLiteral("您有一条新消息"),
                    const QVariantMap& extra = {})
{
    QVariantMap push{{QStringLiteral("type"), type},
                     {QStringLiteral("title"), QStringLiteral("澜迅")},
                     {QStringLiteral("bno"), QStringLiteral("612345678901")}};
    // Tests for null, not for empty: an empty but non-null string would still add an "aps" entry.
    if (!alert.isNull())
        push.insert(QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), alert}});
    // Inserting replaces an existing key, so extra can override the defaults as well as add
    // fields.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        push.insert(it.key(), it.value());
    return push;
}

// Shared by the child process that logs this member out and the parent's table that expects the
// member back; both must name the same one.
const QString kLastRunsMember = QStringLiteral("M3003");
// Environment variable that hands the device's home folder to the child process. Without it the
// child's test skips itself.
const char* const kLastRunHome = "TRV_PUSH_LAST_RUN_HOME";

// A courier's push about the member's parcel, and its alert as "title|message|buttons".
QVariantMap courierPush()
{
    return payload(QStringLiteral("101"), QStringLiteral("李师傅为您派件"),
                   {{QStringLiteral("employeeCode"), QStringLiteral("E7")},
                    {QStringLiteral("employeeName"), QStringLiteral("李师傅")},
                    {QStringLiteral("emptel"), QStringLiteral("13800000000")}});
}

QString courierPushAlert()
{
    // The button titles follow the current region's language, so this must be called after the
    // country is chosen.
    return QStringLiteral("澜迅|李师傅为您派件|") + TRVLocalizedString("取消") + QLatin1Char(',') +
           TRVLocalizedString("查看");
}

class PushRoutingTest : public ShellTest
{
protected:
    // The member's login ends on another device; the re-login prompt is up
    // and "重新登录" opens the login. Use with ASSERT_NO_FATAL_FAILURE.
    void loginEndsElsewhere()
    {
        // A 001 push logs the member out only when it carries alert text, so the text here is
        // needed.
        delegate->didReceiveRemoteNotification(payload(QStringLiteral("001"), QStringLiteral("账号在别处登录")));
        ASSERT_FALSE(facade.facade.isLogin());
        ASSERT_EQ(alertsOnScreen(), QStringList{"提示|您的账号在其他设备上登录，请重新登录|不再提醒,重新登录"});
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("重新登录")));
        advance(100);
    }
    // Nobody is logged in: a courier's push comes and is held; `next` logs in
    // and is shown the push (its own courier's card behind "查看") or not.
    // When not, it is gone for good: `heldFor`, logging in after, finds nothing
    // either. Use with ASSERT_NO_FATAL_FAILURE.
    void expectHeldUntilLogin(const QString& next, bool shown, const QString& heldFor)
    {
        delegate->didReceiveRemoteNotification(courierPush());
        advance(100);
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << "nothing of the member covers the login";
        EXPECT_EQ(router().viewStack().size(), 0) << "nothing routed";

        // Storing a user ID is what counts as a login here; settling then lets the held push be
        // shown or dropped.
        store().setM_userID(next);
        ui::user::settle();
        // The alert must be the courier push itself, title, message and buttons, not just any
        // alert.
        EXPECT_EQ(alertsOnScreen(), shown ? QStringList{courierPushAlert()} : QStringList{});
        if (shown) {
            ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
            advance(100);
            ASSERT_EQ(router().viewStack().size(), 1);
            // The stack holds navigation controllers, and the card is the root of the newest.
            // value(0) yields null instead of asserting when that controller is empty, so the
            // check below can report it.
            auto* card = qobject_cast<TRVCourierDetailViewController*>(
                router().viewStack().last()->viewControllers().value(0));
            ASSERT_NE(card, nullptr) << "its own courier, for its own member";
            EXPECT_EQ(card->data().employeeName(), QStringLiteral("李师傅"));
        } else {
            // Dropped, not kept for later: the member it was for finds nothing either.
            store().logout();
            // Example: M1001's push is held, M2002 logs in and sees nothing, then M1001 logs in
            // and must see nothing either. A push merely hidden from M2002 would turn up here.
            store().setM_userID(heldFor);
            ui::user::settle();
            EXPECT_EQ(alertsOnScreen(), QStringList{});
        }
    }
    // The last run on the device at `home`, in a process of its own, ended
    // logged out (DISABLED_LastRunLoggedOutElsewhere). Use with ASSERT_NO_FATAL_FAILURE.
    static void runUntilLoggedOutElsewhere(const QString& home)
    {
        QProcess lastRun;
        // Names the disabled test in full, so renaming the fixture or that test means changing
        // this string too.
        testing_support::startTestInOwnProcess(lastRun, QStringLiteral("PushRoutingTest.DISABLED_LastRunLoggedOutElsewhere"),
                                               {{kLastRunHome, home}});
        ASSERT_TRUE(lastRun.waitForStarted());
        // Waits up to two minutes for the child to end; a child that hangs fails the test instead
        // of blocking it.
        ASSERT_TRUE(testing_support::waitUntil([&lastRun] { return lastRun.state() == QProcess::NotRunning; }, 120000));
        const QString output = QString::fromUtf8(lastRun.readAllStandardOutput());
        // Checked before the exit code, which means nothing after a crash. The child's output is
        // attached so that its own failures can be read here.
        ASSERT_EQ(lastRun.exitStatus(), QProcess::NormalExit) << output.toStdString();
        ASSERT_EQ(lastRun.exitCode(), 0) << output.toStdString();
        // Exit code 0 is not enough: a skipped test, or a name that matches none, also ends with
        // 0. The printed line proves that the child got through its logout.
        ASSERT_TRUE(output.contains(QStringLiteral("logged out elsewhere"))) << output.toStdString();
    }
    TRVNotificationProcessor& router() { return TRVNotificationProcessor::shared(); }
    // A push while the application runs, "查看" on its alert, and the 0.1 s of the presentation.
    void receiveAndView(const QVariantMap& push)
    {
        delegate->didReceiveRemoteNotification(push);
        // Presses by the Chinese title, so it suits tests whose region shows the alert in that
        // language.
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("查看")));
        advance(100);
    }
    ui::ViewController* presentedScreen() const
    {
        // Gives the root screen of whatever is presented topmost, or null when nothing is
        // presented, it is no navigation controller or it is empty.
        auto* stack = qobject_cast<ui::NavigationController*>(topPresented());
        return stack && !stack->viewControllers().isEmpty() ? stack->viewControllers().first() : nullptr;
    }
    // The "返回" button of the newest router screen.
    ui::Button* backButton() const
    {
        ui::ViewController* screen = presentedScreen();
        // Any missing link, be it the screen, its left item or a button as custom view, ends in
        // null rather than a crash.
        ui::BarButtonItem* item = screen ? screen->navigationItem()->leftItem() : nullptr;
        return item ? qobject_cast<ui::Button*>(item->customView()) : nullptr;
    }
};

TEST_F(PushRoutingTest, ARunningApplicationAlertsAndViewOpensTheScreenOfTheType)
{
    struct Case
    {
        QString type;
        int country;
        QString screen; // empty: nothing opens
        // What the launch handler opens at once for the logged-in member, before "查看".
        QString atOnce = QString();
    };
    // Type and country together choose the screen. Type 80 opens a different waybill detail by
    // region, with countries 1 and 3 sharing the MT one, while 005 opens its page in country 0 but
    // nothing in country 2.
    const Case cases[] = {
        {"101", 0, "TRVCourierDetailViewController"},
        {"44", 4, "TRVCourierDetailViewController"},
        {"642", 0, "TRVReciveViewController"},
        {"50", 2, "TRVReciveViewController_HK"},
        {"642", 3, "TRVReciveViewController_MT"},
        {"50", 1, "TRVReciveViewController_MT"},
        {"642", 7, "TRVReciveViewController_OS"},
        {"130", 0, "TRVNotificationViewController"},
        {"002", 5, "TRVNotificationViewController"},
        {"80", 0, "TRVWaybillDetailViewController"},
        {"80", 2, "TRVWaybillDetailViewController_HK"},
        {"80", 3, "TRVWaybillDetailViewController_MT"},
        {"80", 1, "TRVWaybillDetailViewController_MT"},
        {"80", 6, "TRVWaybillDetailViewController_OS"},
        {"005", 0, "TRVGoodsDetailViewController"},
        {"005", 2, ""},
        {"004", 0, "", "TRVSendViewController"},
        {"3", 0, ""},
        {"999", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in country %2").arg(c.type).arg(c.country).toStdString());
        // Country and login come before the launch, so the application starts up already in that
        // region and with a member.
        chooseCountry(c.country);
        logIn();
        launch();
        delegate->didReceiveRemoteNotification(payload(c.type));
        EXPECT_EQ(alertsOnScreen(),
                  QStringList{QStringLiteral("澜迅|您有一条新消息|") + TRVLocalizedString("取消") +
                              QLatin1Char(',') + TRVLocalizedString("查看")});
        // The push stays the last notification while its alert is open; pressing the button
        // empties it, as checked below.
        EXPECT_EQ(router().lastNotification().value(QStringLiteral("type")).toString(), c.type);
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
        EXPECT_TRUE(router().lastNotification().isEmpty());
        // 99 ms and then 1 ms pin the delay at exactly 100 ms. Even the screen that type 004 opens
        // without "查看" is not up before that.
        advance(99);
        EXPECT_EQ(topPresented(), nullptr) << "a tenth of a second later";
        advance(1);
        EXPECT_EQ(topPresentedRootClass(), c.screen.isEmpty() ? c.atOnce : c.screen);
        // Counts the screens the push opened: one from "查看" and one from the launch handler. Type
        // 004 in country 0 gives 0 + 1, type 3 gives 0 + 0.
        EXPECT_EQ(router().viewStack().size(), int(!c.screen.isEmpty()) + int(!c.atOnce.isEmpty()));
        if (!c.screen.isEmpty()) {
            auto* stack = qobject_cast<TRVNavigationController*>(topPresented());
            EXPECT_EQ(router().viewStack().last(), stack);
            EXPECT_TRUE(stack->navigationBar()->hasBackgroundImage());
            ASSERT_NE(backButton(), nullptr);
            EXPECT_EQ(
                backButton()->backgroundImage(),
                ui::Image::named(QStringLiteral("navigationbar_button_back_normal")).stretchable(23, 15));
            // A screen that asks the server on its own (the waybill detail) tells
            // its failure here, where no server answers; the user closes that first.
            TRVHttpQueue& queue = facade.service.httpQueue();
            // The requests run outside the test's clock, so this polls until the queue is idle;
            // advancing time would not wait for them.
            EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
            ui::user::settle();
            // Closes one failure alert after another until no "确定" is left, since an open alert
            // would be in the way of the back button.
            while (ui::user::pressChoiceButton(TRVLocalizedString("确定")))
                ui::user::settle();
            EXPECT_TRUE(ui::user::tap(backButton()));
            advance(100);
            // In the rows that get here atOnce is empty, so after "返回" nothing may be presented
            // and the stack must be empty.
            EXPECT_EQ(topPresentedRootClass(), c.atOnce) << "返回 closes it";
            EXPECT_EQ(router().viewStack().size(), int(!c.atOnce.isEmpty()));
        }
        // Takes this row's application down, with whatever it still shows, before the next row
        // switches country and launches again.
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(PushRoutingTest, RoutedScreensGetThePushsFields)
{
    chooseCountry(0);
    logIn();
    launch();
    // The push's own keys end up under other names on the screen's data: employeeCode becomes
    // employeeID and emptel becomes mobile.
    receiveAndView(payload(QStringLiteral("101"), QStringLiteral("快递员"),
                           {{QStringLiteral("employeeCode"), QStringLiteral("E7")},
                            {QStringLiteral("employeeName"), QStringLiteral("王师傅")},
                            {QStringLiteral("emptel"), QStringLiteral("13800000000")}}));
    auto* courier = qobject_cast<TRVCourierDetailViewController*>(presentedScreen());
    ASSERT_NE(courier, nullptr);
    EXPECT_EQ(courier->data().employeeID(), QStringLiteral("E7"));
    EXPECT_EQ(courier->data().employeeName(), QStringLiteral("王师傅"));
    EXPECT_EQ(courier->data().mobile(), QStringLiteral("13800000000"));

    // The courier screen is still open here. The new one goes on top of it, and presentedScreen()
    // looks at the topmost.
    receiveAndView(payload(QStringLiteral("80")));
    auto* detail = qobject_cast<TRVWaybillDetailViewController*>(presentedScreen());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678901"));
    EXPECT_EQ(detail->waybillType(), 0);

    receiveAndView(payload(QStringLiteral("005"), QStringLiteral("货物"),
                           {{QStringLiteral("mediaType"), QStringLiteral("2")}}));
    auto* goods = qobject_cast<TRVGoodsDetailViewController*>(presentedScreen());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->waybillID(), QStringLiteral("612345678901"));
    EXPECT_EQ(goods->mediaType(), QStringLiteral("2"));
    // The push carries none of these three flags; a goods page opened from a push starts as
    // uploaded, not a re-upload and not the sender's.
    EXPECT_TRUE(goods->uploadSuccessed());
    EXPECT_FALSE(goods->isReUpload());
    EXPECT_FALSE(goods->isSender());
}

TEST_F(PushRoutingTest, ScreensStackAboveEachOtherAndBackClosesTheNewest)
{
    chooseCountry(0);
    logIn();
    launch();
    receiveAndView(payload(QStringLiteral("130")));
    // Kept as a pointer so that the checks after going back can compare the very screen, not just
    // its class.
    ui::ViewController* first = topPresented();
    receiveAndView(payload(QStringLiteral("101")));
    ui::ViewController* second = topPresented();
    EXPECT_TRUE(ui::saveViewPng(delegate->window(),
                                testing_support::outputFolder() + QStringLiteral("/push-screen.png")));
    ASSERT_NE(second, first) << "the second goes over the first, not refused";
    EXPECT_EQ(first->presentedViewController(), second);
    EXPECT_EQ(router().viewStack().size(), 2);

    EXPECT_TRUE(ui::user::tap(backButton()));
    advance(100);
    EXPECT_EQ(topPresented(), first) << "返回 closed the screen it was pressed on";
    EXPECT_EQ(topPresentedRootClass(), QStringLiteral("TRVNotificationViewController"));
    EXPECT_TRUE(ui::user::tap(backButton()));
    advance(100);
    EXPECT_EQ(topPresented(), nullptr);

    // Called directly because no screen, and so no back button, is left to tap. With an empty
    // stack it must do nothing.
    router().presentViewCtrl();
    advance(100);
    EXPECT_EQ(topPresented(), nullptr) << "返回 with nothing left does nothing";
}

TEST_F(PushRoutingTest, ViewOnAnAlertOpensThatAlertsPush)
{
    chooseCountry(0);
    logIn();
    launch();
    // Two pushes arrive before either alert is answered. The processor has a single last
    // notification, by now the second push, so the older alert has to open its own push rather
    // than that one.
    delegate->didReceiveRemoteNotification(payload(QStringLiteral("101"), QStringLiteral("第一条")));
    delegate->didReceiveRemoteNotification(payload(QStringLiteral("130"), QStringLiteral("第二条")));
    const QList<ui::ChoiceView*> alerts = ui::user::choicesOnScreen();
    ASSERT_EQ(alerts.size(), 2);
    ASSERT_EQ(alerts[0]->message(), QStringLiteral("第一条"));
    // Pressed on the alert object itself, since both alerts have a button with this title.
    // Afterwards one alert remains and pressing by title is unambiguous.
    EXPECT_TRUE(alerts[0]->pressButton(QStringLiteral("查看")));
    advance(100);
    EXPECT_EQ(topPresentedRootClass(), QStringLiteral("TRVCourierDetailViewController"));
    EXPECT_TRUE(ui::user::pressChoiceButton(QStringLiteral("查看")));
    advance(100);
    EXPECT_EQ(topPresentedRootClass(), QStringLiteral("TRVNotificationViewController"));
}

TEST_F(PushRoutingTest, CancelOpensNothing)
{
    logIn();
    launch();
    delegate->didReceiveRemoteNotification(payload(QStringLiteral("130")));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    advance(100);
    EXPECT_EQ(topPresented(), nullptr);
    // Cancelling discards the push as well, so nothing can open it later.
    EXPECT_TRUE(router().lastNotification().isEmpty());
}

TEST_F(PushRoutingTest, APushWithoutAlertTextShowsNoAlert)
{
    struct Case
    {
        const char* name;
        // An invalid variant stands for a payload with no "aps" key at all.
        QVariant aps;
    };
    const Case cases[] = {
        {"no aps", QVariant()},
        {"empty text", QVariantMap{{QStringLiteral("alert"), QString()}}},
        {"blank text", QVariantMap{{QStringLiteral("alert"), QStringLiteral(" \n ")}}},
        {"not a text",
         QVariantMap{{QStringLiteral("alert"), QVariantMap{{QStringLiteral("body"), QStringLiteral("x")}}}}},
    };
    logIn();
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Type 001 is the telling choice: with alert text it would log the member out, so a
        // wrongly accepted text would show in the login check too.
        QVariantMap push = payload(QStringLiteral("001"), QString());
        if (c.aps.isValid())
            push.insert(QStringLiteral("aps"), c.aps);
        delegate->didReceiveRemoteNotification(push);
        EXPECT_TRUE(alertsOnScreen().isEmpty());
        EXPECT_EQ(router().lastNotification(), push) << "kept all the same";
        EXPECT_TRUE(facade.facade.isLogin()) << "a 001 without alert text logs nobody out";
    }
}

TEST_F(PushRoutingTest, ALoginOnAnotherDeviceLogsOutAndOffersANewLogin)
{
    chooseCountry(0);
    logIn();
    launch();
    // The second tab shows the message list for a member and a login page for nobody, so its root
    // tells whether the tabs followed the logout.
    ASSERT_EQ(tabRoots()[1], QStringLiteral("TRVNotificationViewController"));
    delegate->didReceiveRemoteNotification(payload(QStringLiteral("001"), QStringLiteral("账号在别处登录")));
    EXPECT_FALSE(facade.facade.isLogin());
    EXPECT_EQ(alertsOnScreen(), QStringList{"提示|您的账号在其他设备上登录，请重新登录|不再提醒,重新登录"})
        << "the re-login prompt, no push alert";
    EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotifyLoginViewController"));
    // The push does carry a waybill number, yet a 001 sends no read mark.
    EXPECT_EQ(takeRequests().filter(QStringLiteral("markNotificationAsRead")), QStringList{});
}

// A push that comes while nobody is logged in was sent for the member who
// left: it is held, neither shown nor routed; the same member's next login
// shows it, another member's drops it for good.
TEST_F(PushRoutingTest, APushWhileNobodyIsLoggedInWaitsForItsMember)
{
    struct Case
    {
        const char* name;
        QString next; // who logs in after the push
        bool shown;
    };
    // Both rows rely on logIn() logging in M1001, the member the held push belongs to.
    const Case cases[] = {
        {"the same member again", "M1001", true},
        {"another member", "M2002", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseCountry(0);
        logIn();
        launch();
        // The login ends on another device; the re-login prompt is up.
        ASSERT_NO_FATAL_FAILURE(loginEndsElsewhere());
        ASSERT_NO_FATAL_FAILURE(expectHeldUntilLogin(c.next, c.shown, QStringLiteral("M1001")));
        delegate.reset();
        ui::user::settle();
    }
}

// The member who left is the device's, not the process's: the application
// starts again logged out (the last run's member logged out on another
// device, then the run ended), and a push that comes now is still that
// member's, shown at that member's login and dropped at another's. Where
// nobody ever logged in on the device, nobody can say whose it is: the first
// login drops it.
TEST_F(PushRoutingTest, APushAfterARestartWaitsForTheMemberWhoLeftBeforeIt)
{
    struct Case
    {
        const char* name;
        bool lastRun; // a run before this one, whose member logged out
        QString next;
        bool shown;
    };
    const Case cases[] = {
        {"the member of the last run again", true, kLastRunsMember, true},
        {"another member", true, "M1001", false},
        {"the device's first member", false, "M1001", false},
    };
    // Read once before the loop, because setHome() below changes it; reading it inside would nest
    // the second device's folder in the first one's.
    const QString testHome = platform::Folders::home();
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each row, device-1 to device-3, so that no row finds the stored member of
        // another.
        const QString home = testHome + QStringLiteral("/device-%1").arg(++run);
        if (c.lastRun) {
            ASSERT_NO_FATAL_FAILURE(runUntilLoggedOutElsewhere(home));
        }
        // Set after the child has ended and before the store is used, so that this run works on
        // the data the child left in the folder.
        platform::Folders::setHome(home);
        chooseCountry(0);
        // The precondition of the whole test: the device starts logged out. Had the child's logout
        // not been stored, this would stop the row.
        ASSERT_FALSE(store().m_userID().has_value());
        launch();
        // The last argument matters in the rows that drop the push: M1001 logs in first and sees
        // nothing, then M3003 logs in and must see nothing either.
        ASSERT_NO_FATAL_FAILURE(expectHeldUntilLogin(c.next, c.shown, kLastRunsMember));
        EXPECT_EQ(store().lastLeftUserID(), std::nullopt) << "forgotten once a member logs in";
        delegate.reset();
        ui::user::settle();
    }
}

// The last run of PushRoutingTest.APushAfterARestartWaitsForTheMemberWhoLeftBeforeIt,
// in a process of its own: its member is logged in, the login ends on
// another device, and the run ends logged out.
TEST_F(PushRoutingTest, DISABLED_LastRunLoggedOutElsewhere)
{
    const QString home = qEnvironmentVariable(kLastRunHome);
    if (home.isEmpty())
        GTEST_SKIP() << "runs only as the last run of PushRoutingTest.APushAfterARestartWaitsForTheMemberWhoLeftBeforeIt";
    platform::Folders::setHome(home);
    chooseCountry(0);
    // Stores the member directly instead of calling logIn(), because the parent expects M3003 to
    // be the one who left.
    store().setM_userID(kLastRunsMember);
    launch();
    ASSERT_NO_FATAL_FAILURE(loginEndsElsewhere());
    delegate.reset();
    ui::user::settle();
    // Printed once the application is down, and looked for word for word by the parent. A pipe is
    // buffered, so the line is flushed at once.
    std::printf("logged out elsewhere\n");
    std::fflush(stdout);
}

TEST_F(PushRoutingTest, GoodsDetailOpensOnceWhileRunning)
{
    chooseCountry(0);
    logIn();
    launch();
    // Throws away the requests of the launch, so that the check below sees just what the push
    // caused.
    takeRequests();
    delegate->didReceiveRemoteNotification(payload(QStringLiteral("005")));
    advance(100);
    EXPECT_EQ(topPresented(), nullptr) << "the alert asks first";
    // The read mark is sent on arrival, before the user answers the alert. It names the waybill
    // number and then the type.
    EXPECT_EQ(takeRequests().filter(QStringLiteral("markNotificationAsRead")),
              QStringList{"markNotificationAsRead 612345678901 005"});
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("查看")));
    advance(100);
    EXPECT_EQ(topPresentedRootClass(), QStringLiteral("TRVGoodsDetailViewController"));
    EXPECT_EQ(router().viewStack().size(), 1);

    // Without an alert to ask, the handler opens it.
    delegate->didReceiveRemoteNotification(payload(QStringLiteral("005"), QString()));
    advance(100);
    // The first goods page is still open, so the count goes from 1 to 2 without a button being
    // pressed.
    EXPECT_EQ(router().viewStack().size(), 2);
    // No push alert asks; the page tells only its own failed answer (no server answers here).
    for (const QString& alert : alertsOnScreen())
        EXPECT_FALSE(alert.contains(QStringLiteral("查看"))) << alert.toStdString();
}

TEST_F(PushRoutingTest, TheLaunchHandlerMarksReadAndOpensForAMember)
{
    struct Case
    {
        const char* name;
        bool member;
        QString type;
        QString bno;
        int country;
        QStringList marked;
        QString opened;
    };
    // A read mark needs a member, a waybill number and a type other than 001; leaving out any one
    // sends nothing and opens nothing. Opening is narrower still: 004 is marked in country 2 but
    // opens no screen there, and 642 is marked without opening one.
    const Case cases[] = {
        {"sent list",
         true,
         "004",
         "612345678901",
         0,
         {"markNotificationAsRead 612345678901 004"},
         "TRVSendViewController"},
        {"sent list outside the mainland",
         true,
         "004",
         "612345678901",
         2,
         {"markNotificationAsRead 612345678901 004"},
         ""},
        {"goods detail",
         true,
         "005",
         "612345678901",
         0,
         {"markNotificationAsRead 612345678901 005"},
         "TRVGoodsDetailViewController"},
        {"other type", true, "642", "612345678901", 0, {"markNotificationAsRead 612345678901 642"}, ""},
        {"no member", false, "004", "612345678901", 0, {}, ""},
        {"no waybill", true, "004", "", 0, {}, ""},
        {"no type", true, "", "612345678901", 0, {}, ""},
        {"login elsewhere", true, "001", "612345678901", 0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseCountry(c.country);
        // The rows before "no member" left a login in the store, so that row has to log out
        // explicitly.
        if (c.member)
            logIn();
        else
            store().logout();
        QVariantMap push = payload(c.type, QString());
        // Replaces the waybill number that payload() filled in; the "no waybill" row puts an empty
        // one there.
        push.insert(QStringLiteral("bno"), c.bno);
        // Must be set before launchOptions() is read on the next line, since the options carry
        // this push into the launch.
        kits.push.setLaunchNotification(push);
        launch(kits.push.launchOptions());
        EXPECT_EQ(takeRequests().filter(QStringLiteral("markNotificationAsRead")), c.marked);
        advance(100);
        EXPECT_EQ(topPresentedRootClass(), c.opened);
        EXPECT_EQ(facade.facade.isLogin(), c.member) << "a launch push logs nobody out";
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(PushRoutingTest, MessagePushesOpenTheMessageTabAtLaunchOnly)
{
    for (const QString& type : {QStringLiteral("3"), QStringLiteral("002"), QStringLiteral("130")}) {
        SCOPED_TRACE(type.toStdString());
        kits.push.setLaunchNotification(payload(type, QString()));
        launch(kits.push.launchOptions());
        EXPECT_EQ(tabs()->selectedIndex(), 1) << "logged out as well";
        // Goes back to the first tab, so that a running application wrongly switching to the
        // messages would be noticed.
        delegate->setSelectedTabbar(0);
        delegate->didReceiveRemoteNotification(payload(type, QString()));
        EXPECT_EQ(tabs()->selectedIndex(), 0) << "a running application keeps its tab";
        // The launch's choice is still remembered although the first tab is selected now.
        EXPECT_EQ(mainController()->indexOfTabInLaunch(), 1) << "until the next rebuild";
        delegate.reset();
        ui::user::settle();
    }
    // The counterexample: a courier push at launch is no message push, so the first tab stays
    // selected.
    kits.push.setLaunchNotification(payload(QStringLiteral("101"), QString()));
    launch(kits.push.launchOptions());
    EXPECT_EQ(tabs()->selectedIndex(), 0);
}

TEST_F(PushRoutingTest, AllPushesReachThePushServiceAndRefreshTheMessages)
{
    logIn();
    launch();
    advance(500);
    // Lets the work scheduled by the launch run first, so that takeRequests() clears its requests
    // and the list below holds only those of the push.
    advance(30'000);
    takeRequests();
    const QVariantMap push = payload(QStringLiteral("642"));
    delegate->didReceiveRemoteNotification(push);
    // The push service must get the payload unchanged, with all its fields.
    EXPECT_EQ(kits.push.handledPayloads(), QList<QVariantMap>{push});
    // Compares the whole list, so order and number count: the read mark first, then two message
    // lists, and nothing besides.
    EXPECT_EQ(takeRequests(), (QStringList{"markNotificationAsRead 612345678901 642", "getMessageList 1 5 1",
                                           "getMessageList 1 5 4"}));
}

} // namespace
