/*
 * Runs the shell's root tab controller against a controlled clock and hand-made answers, and
 * checks what ends up on screen. A test prepares country, login and flags, calls launch(), then
 * drives the shell by posting notifications, by handing answers to the facade's callback, or by
 * tapping the bar. The event loop is settled before the result is read from the tab roots, the
 * presented screens or the alerts. Tests that loop over cases reset the delegate in between so
 * that each case meets a newly launched shell, while the store and the facade's flags carry over
 * and have to be set again where they matter.
 */
#include "ShellTestSupport.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "UI/Common/Base/TRVTabbarBadgeView.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"

#include "NotificationCenter.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "controllers/TabBar.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"
#include "web/UrlOpener.h"

#include <QPointer>

namespace {

using Listener = TRVDataControllerInterface;

class RootTabControllerTest : public ShellTest
{
protected:
    // With no object given the notification carries an invalid QVariant, which the region test
    // uses for a missing region. Settling here means a test can check the outcome on its next
    // line.
    static void post(const QString& name, const QVariant& object = {})
    {
        platform::NotificationCenter::defaultCenter().post(name, object);
        ui::user::settle();
    }
    // Hands a bare answer to whichever listener method sel points at. The record holds only a
    // status and no ticket; the login and logout answers in these tests use "1" for success and
    // "0" for failure.
    void answer(TRVBroadcast sel, const QString& status)
    {
        TRVOutputUIData record;
        record.setStatus(status);
        facade.facade.handleCallback(sel, &record);
        ui::user::settle();
    }
    QStringList labels() const
    {
        QStringList texts;
        for (ui::Label* label : tabs()->tabBarLabels())
            texts << label->text();
        return texts;
    }
    // Compared with an empty string in ThePromptsButtons, where no login may be on show.
    QString presentedLoginClass() const { return topPresentedRootClass(); }
    // The answer to the shell's own version check at start-up.
    void answerStartUpCheck(TRVCheckVersionOutputUIData& record)
    {
        // The shell acts only on the answer to its own check, so the record must carry the ticket
        // that check was given. Any ticket the caller set before is overwritten.
        record.setTicket(requests.versionCheckTicket);
        facade.facade.handleCallback(&Listener::TRVDataController_CheckVersionDidFinished, &record);
        ui::user::settle();
    }
    // The ticket the next facade operation is given: tickets are numbered in turn.
    static TRVAnswerTicket ticketOfNextOperation()
    {
        // Making the probe uses up a ticket itself: if it is given 7, the next operation gets 8.
        // The result holds only until another ticket is issued, so call this directly before the
        // operation it is meant for.
        const TRVAnswerTicket::Issuing probe;
        return TRVAnswerTicket(probe.ticket().value() + 1);
    }
};

TEST_F(RootTabControllerTest, EachRegionHasItsTabSet)
{
    struct Case
    {
        int country;
        QStringList roots;
        QStringList titles;
        // The region's name, which is also the ending of its picture names:
        // "tabbar_item_home_selected_" with "HMT" gives the selected home picture for that region.
        QString table;
    };
    // One country stands for each region: 0 for the mainland with five tabs, 2 and 5 for regions
    // with four, which have no explorer tab. Roots and titles are in bar order and must stay the
    // same length.
    const Case cases[] = {
        {0,
         {"TRVHomeViewController", "TRVNotificationViewController", "TRVExplorerViewController",
          "TRVMyLanxViewController", "TRVSetupViewController"},
         {"首页", "消息通知", "发现", "我的澜迅", "设置"},
         "Mainland"},
        {2,
         {"TRVHomeViewController_HMT", "TRVNotificationViewController", "TRVMyLanxViewController_HMT",
          "TRVSetupViewController_HMT"},
         {"首頁", "消息通知", "我的瀾迅", "設定"},
         "HMT"},
        {5,
         {"TRVHomeViewController_OS", "TRVNotificationViewController", "TRVMyLanxViewController_OS",
          "TRVSetupViewController_OS"},
         {"Home", "Messages", "My Lanx", "Settings"},
         "Overseas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        // Country and login are settled before the launch, so the first set built is already the
        // one expected. Without the login the second root would be TRVNotifyLoginViewController.
        chooseCountry(c.country);
        logIn();
        launch();
        EXPECT_EQ(tabRoots(), c.roots);
        EXPECT_EQ(labels(), c.titles);
        EXPECT_EQ(mainController()->regionLocalTable(), c.table);
        const int count = static_cast<int>(c.roots.size());
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const MainViewController::TabConfig& config = mainController()->tabbarConfigArray()[i];
            EXPECT_FALSE(ui::Image::named(config.normalImage + c.table).isNull())
                << "a picture for every tab";
            EXPECT_FALSE(ui::Image::named(config.selectedImage + c.table).isNull());
            auto* stack = qobject_cast<TRVNavigationController*>(tabs()->viewControllers()[i]);
            ASSERT_NE(stack, nullptr);
            EXPECT_TRUE(stack->navigationBar()->hasBackgroundImage());
            // The buttons share the 320 points evenly: five tabs are 64 wide at 0, 64, 128, 192
            // and 256, four are 80 wide. Each starts 12 above the bar and is 60 high, so it ends
            // at 48 within the bar's 50.
            EXPECT_EQ(tabs()->tabBarButtons()[i]->geometry(), QRect(i * 320 / count, -12, 320 / count, 60));
        }
        // After a launch the first tab is the selected one, so it has the selected picture and the
        // blue text, while its neighbour stands for the unselected look.
        EXPECT_EQ(tabs()->tabBarImages()[0]->image(),
                  ui::Image::named(QStringLiteral("tabbar_item_home_selected_") + c.table));
        EXPECT_EQ(tabs()->tabBarImages()[1]->image(),
                  ui::Image::named(QStringLiteral("tabbar_item_message_normal_") + c.table));
        EXPECT_EQ(tabs()->tabBarLabels()[0]->textColor(), QColor(44, 182, 229));
        EXPECT_EQ(tabs()->tabBarLabels()[1]->textColor(), QColor(Qt::white));
        EXPECT_EQ(tabs()->tabBar()->geometry(), QRect(0, 568 - 50, 320, 50));

        // The start-up picture covers the whole window until this time has passed; the saved image
        // would otherwise show it instead of the tabs.
        advance(MainViewController::WelcomeImageMs);
        EXPECT_TRUE(ui::saveViewPng(delegate->window(), testing_support::outputFolder() +
                                                            QStringLiteral("/tabs-") + c.table +
                                                            QStringLiteral(".png")));
        // The shell goes before the next case chooses its country, so no running shell reacts to
        // that change.
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(RootTabControllerTest, TheStartUpPictureCoversTheScreenForThreeSecondsAndLetsTouchesThrough)
{
    launch();
    ui::ImageView* welcome = mainController()->welcomeIV();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->geometry(), QRect(0, 0, 320, 568));
    EXPECT_FALSE(welcome->displayedImage().isNull());
    // Qt passes mouse events through a widget with this attribute to what lies under it, which is
    // what lets the tap below reach a tab while the picture is still up.
    EXPECT_TRUE(welcome->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(ui::saveViewPng(delegate->window(),
                                testing_support::outputFolder() + QStringLiteral("/startup.png")));
    EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[3]));
    EXPECT_EQ(tabs()->selectedIndex(), 3) << "a tab is reached through the picture";
    // Stops one millisecond short of the limit, and the next step lands on 3,000 exactly, so a
    // picture cleared too early or too late fails one of the two checks.
    advance(2'999);
    EXPECT_FALSE(welcome->displayedImage().isNull());
    advance(1);
    EXPECT_TRUE(welcome->displayedImage().isNull()) << "empty once played";
}

TEST_F(RootTabControllerTest, ARegionChangeRebuildsTheSetAndOpensTheLaunchTab)
{
    chooseCountry(0);
    launch();
    // A QPointer turns null when its object is destroyed, so the later check proves the old
    // controller was deleted and not merely taken out of the bar.
    QPointer<ui::ViewController> oldHome = tabs()->viewControllers()[0];
    // Index 4 is the last of the mainland's five tabs. The region chosen next has tabs 0 to 3, so
    // the wish cannot be met and the first tab opens instead.
    mainController()->setIndexOfTabInLaunch(4);
    delegate->setSelectedTabbar(4);
    ASSERT_EQ(tabs()->selectedIndex(), 4);

    chooseCountry(1); // Taiwan: region type 1, posted by the store
    ui::user::settle();
    EXPECT_EQ(tabRoots().first(), QStringLiteral("TRVHomeViewController_HMT"));
    EXPECT_EQ(tabs()->numberOfViewControllers(), 4);
    EXPECT_EQ(tabs()->selectedIndex(), 0) << "tab 4 no longer exists";
    EXPECT_TRUE(oldHome.isNull()) << "the old set is let go";

    // Nothing for a missing or unknown region.
    const QList<ui::ViewController*> before = tabs()->viewControllers();
    // An invalid value, a number that is no region type and a text must each leave the set alone.
    // Comparing the controller pointers also catches a rebuild that would give the same classes
    // again.
    post(TRVNotificationNames::RegionTypeDidChanged);
    post(TRVNotificationNames::RegionTypeDidChanged, 3);
    post(TRVNotificationNames::RegionTypeDidChanged, QStringLiteral("overseas"));
    EXPECT_EQ(tabs()->viewControllers(), before);

    // Type 1 is the region already on show. Posting it still opens the launch tab, now 2, which
    // exists in a set of four.
    mainController()->setIndexOfTabInLaunch(2);
    post(TRVNotificationNames::RegionTypeDidChanged, 1);
    EXPECT_EQ(tabs()->selectedIndex(), 2);
}

TEST_F(RootTabControllerTest, TheMessageTabFollowsTheLogin)
{
    chooseCountry(0);
    logIn();
    launch();
    EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotificationViewController"));
    // Puts 4 on the message tab, and the application icon takes the same number. Both have to be
    // gone after the logout.
    delegate->setBadgeNum(4, 1, QString());
    ASSERT_EQ(kits.push.applicationIconBadgeNumber(), 4);

    // The store is logged out before any answer arrives, so the failed answer shows that the tab
    // is not swapped on that answer even though the login is already gone.
    store().logout();
    answer(&Listener::TRVDataController_LogoutDidFinished, QStringLiteral("0"));
    EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotificationViewController"))
        << "a failed logout changes nothing";
    answer(&Listener::TRVDataController_LogoutDidFinished, QStringLiteral("1"));
    EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotifyLoginViewController"));
    EXPECT_EQ(kits.push.applicationIconBadgeNumber(), 0) << "the message badges are cleared";
    EXPECT_FALSE(tabs()->tabBarBadgeViews()[1]->isVisibleTo(tabs()->tabBar()));
    EXPECT_EQ(tabs()->tabBarLabels()[1]->text(), QStringLiteral("消息通知")) << "the bar is rebuilt";

    // The same exchange in the other direction: the store holds the login first, then the
    // successful answer brings the message list back.
    logIn();
    answer(&Listener::TRVDataController_LoginDidFinished, QStringLiteral("1"));
    EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotificationViewController"));

    // Between those answers, touching the message tab corrects it.
    store().logout();
    EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[1]));
    ui::user::settle();
    EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotifyLoginViewController"));
    EXPECT_EQ(tabs()->selectedIndex(), 1);
}

TEST_F(RootTabControllerTest, OneLoginAtATimeOfTheCurrentRegion)
{
    struct Case
    {
        int country;
        // The class expected at the root of the presented navigation controller.
        QString login;
    };
    const Case cases[] = {
        {0, "TRVLoginViewController"}, {3, "TRVLoginViewController_HMT"}, {8, "TRVLoginViewController_OS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login.toStdString());
        chooseCountry(c.country);
        launch();
        post(TRVNotificationNames::LoginViewControllerTransfer, QStringLiteral("order"));
        // Kept so that the second request can be judged by identity: a new login of the same class
        // would be a different pointer.
        ui::ViewController* first = topPresented();
        post(TRVNotificationNames::LoginViewControllerTransfer);
        EXPECT_EQ(topPresented(), first) << "the second request is ignored";
        EXPECT_EQ(presentedLoginClass(), c.login);
        EXPECT_EQ(mainController()->presentedViewController(), mainController()->loginViewController());
        // Only a root that casts to the mainland's login class is asked for the word sent with the
        // request; for a failed cast the check is skipped.
        if (auto* mainland = qobject_cast<TRVLoginViewController*>(
                qobject_cast<ui::NavigationController*>(first)->viewControllers().first())) {
            EXPECT_EQ(mainland->modelStr(), QStringLiteral("order"));
        }
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(RootTabControllerTest, ALoginAskedForAboveAPresentedScreenComesOnTop)
{
    launch();
    // Puts a routed screen above the tabs first. The root controller is then already presenting,
    // so the login must be presented by that screen, the topmost one.
    TRVNotificationProcessor::shared().presentToNotificationList({});
    advance(100);
    ui::ViewController* routed = topPresented();
    ASSERT_NE(routed, nullptr);
    post(TRVNotificationNames::LoginViewControllerTransfer);
    EXPECT_EQ(routed->presentedViewController(), mainController()->loginViewController());
    EXPECT_EQ(presentedLoginClass(), QStringLiteral("TRVLoginViewController"));
}

TEST_F(RootTabControllerTest, TheReLoginPromptFollowsItsSettings)
{
    struct Case
    {
        const char* name;
        bool remind;
        // Whether a login is already presented when the authorization fails; that alone must hold
        // the prompt back, even with the reminder on.
        bool loginUp;
        bool prompt;
    };
    const Case cases[] = {
        {"reminder on", true, false, true},
        {"reminder off", false, false, false},
        {"a login is up already", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseCountry(0);
        logIn();
        launch();
        facade.facade.setReLoginRemind(c.remind);
        if (c.loginUp)
            post(TRVNotificationNames::LoginViewControllerTransfer);
        // Makes the message tab out of date, so the check on its root shows that the failure
        // corrects it whether or not a prompt appears.
        store().logout();
        post(TRVNotificationNames::AuthorizeFail);
        // An alert reads as title, message and buttons, parted by "|", with the buttons joined by
        // commas in their order on screen.
        EXPECT_EQ(alertsOnScreen(),
                  c.prompt ? QStringList{"提示|您的账号在其他设备上登录，请重新登录|不再提醒,重新登录"}
                           : QStringList{});
        // The flag has to match what is on screen, since it marks a prompt as being up.
        EXPECT_EQ(facade.facade.isReLoginRemindPoped(), c.prompt);
        EXPECT_EQ(tabRoots()[1], QStringLiteral("TRVNotifyLoginViewController")) << "corrected in every case";

        post(TRVNotificationNames::AuthorizeFail);
        EXPECT_EQ(alertsOnScreen().size(), c.prompt ? 1 : 0) << "never two prompts";
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(RootTabControllerTest, ThePromptsButtons)
{
    struct Case
    {
        const char* button;
        bool remindAfter;
        bool loginShown;
    };
    // The first button switches the reminder off and asks for no login; the second keeps the
    // reminder and presents the login. Either way the mark for a prompt on show is cleared.
    const Case cases[] = {{"不再提醒", false, false}, {"重新登录", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Set anew in each pass, because the first case leaves the reminder off in the facade,
        // which outlives the delegate.
        facade.facade.setReLoginRemind(true);
        launch();
        post(TRVNotificationNames::AuthorizeFail);
        ASSERT_TRUE(ui::user::pressChoiceButton(QString::fromUtf8(c.button)));
        ui::user::settle();
        EXPECT_EQ(facade.facade.reLoginRemind(), c.remindAfter);
        EXPECT_FALSE(facade.facade.isReLoginRemindPoped());
        EXPECT_EQ(presentedLoginClass(), c.loginShown ? QStringLiteral("TRVLoginViewController") : QString());
        delegate.reset();
        ui::user::settle();
    }
}

TEST_F(RootTabControllerTest, APromptLeftMarkedByAnEndedProcessShowsAgain)
{
    // Set before the launch, as a mark surviving from an earlier run would be. No prompt is on
    // screen, so the mark must not keep the first one away.
    facade.facade.setIsReLoginRemindPoped(true);
    launch();
    post(TRVNotificationNames::AuthorizeFail);
    EXPECT_EQ(alertsOnScreen().size(), 1);
}

TEST_F(RootTabControllerTest, UpdatesAreOfferedForNewerVersionsOnly)
{
    struct Case
    {
        const char* name;
        QString status;
        QString isNeedUpdate;
        QString currentVersion;
        QString updateType;
        QStringList buttons; // empty: no alert
    };
    // The versions in the table are chosen around 1.0.0. With another installed version the newer,
    // same and older cases would no longer mean what their names say.
    const QString installed = TRVDeviceInfo::clientVersion();
    ASSERT_EQ(installed, QStringLiteral("1.0.0"));
    const Case cases[] = {
        {"optional", "1", "1", "1.0.1", "0", {"稍后", "立即更新"}},
        {"forced", "1", "1", "1.2", "1", {"立即更新"}},
        {"other type", "1", "1", "2.0", "2", {"立即更新"}},
        {"numbers, not text: 1.0.10 is newer than 1.0.9", "1", "1", "1.0.10", "0", {"稍后", "立即更新"}},
        {"same version", "1", "1", "1.0.0", "0", {}},
        {"same version written longer: text order would call it newer", "1", "1", "1.0.0.0", "0", {}},
        {"older version", "1", "1", "0.9.9", "1", {}},
        {"no update needed", "1", "0", "2.0", "1", {}},
        {"failed check", "0", "1", "2.0", "1", {}},
        {"failed exchange", QString(), "1", "2.0", "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset at the top and not at the end, because the cases without an alert leave the loop
        // body early through continue.
        delegate.reset();
        launch();
        TRVCheckVersionOutputUIData record;
        // A null status is left unset, so the record looks like one from an exchange that brought
        // no answer.
        if (!c.status.isNull())
            record.setStatus(c.status);
        record.setIsNeedUpdate(c.isNeedUpdate);
        record.setCurrentVersion(c.currentVersion);
        record.setUpdateType(c.updateType);
        record.setUpdateMessage(QStringLiteral("新版本"));
        answerStartUpCheck(record);
        const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
        if (c.buttons.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0]->title(), QString());
        EXPECT_EQ(shown[0]->message(), QStringLiteral("新版本"));
        EXPECT_EQ(shown[0]->buttonTitles(), c.buttons);
        EXPECT_EQ(shown[0]->tag(), MainViewController::UpdateAlertTag);
        EXPECT_EQ(mainController()->responseData()->currentVersion(), c.currentVersion);
        // Closes the offer so that the next case counts only its own alerts.
        shown[0]->dismissWithClickedButtonIndex(0);
        ui::user::settle();
    }
}

TEST_F(RootTabControllerTest, TheUpdateButtons)
{
    struct Case
    {
        const char* name;
        QString updateType;
        QString button;
        bool opens;
        // Whether the offer is on screen again after its button was pressed, as a forced update
        // must be.
        bool comesBack;
    };
    // Types "1" and "2" show the same single button but differ in what it does: "1" opens the
    // address and offers again, "2" just closes.
    const Case cases[] = {
        {"forced: opens and comes back", "1", "立即更新", true, true},
        {"other type: closes", "2", "立即更新", false, false},
        {"optional, later", "0", "稍后", false, false},
        {"optional, now", "0", "立即更新", true, false},
    };
    ui::RecordingUrlOpener opener;
    // Takes the place of the real opener for the length of the test, so nothing leaves the
    // process. Declared after the recorder, it is destroyed first and never outlives the object it
    // points to.
    ui::ScopedUrlOpener openerInPlace(&opener);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.reset();
        launch();
        TRVCheckVersionOutputUIData record;
        record.setStatus(QStringLiteral("1"));
        record.setIsNeedUpdate(QStringLiteral("1"));
        record.setCurrentVersion(QStringLiteral("9.0"));
        record.setUpdateType(c.updateType);
        record.setUpdateUrl(QStringLiteral("https://example.com/trelvo"));
        answerStartUpCheck(record);
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->message(), TRVLocalizedString("发现新版本"))
            << "an offer sent without words still says what it offers";
        // The recorder keeps its list across all cases, so only the growth counts: the forced case
        // takes it from 0 to 1, and the last case from 1 to 2.
        const qsizetype openedBefore = opener.openedUrls().size();
        ASSERT_TRUE(ui::user::pressChoiceButton(c.button));
        ui::user::settle();
        EXPECT_EQ(opener.openedUrls().size() - openedBefore, c.opens ? 1 : 0);
        EXPECT_EQ(ui::user::choicesOnScreen().size(), c.comesBack ? 1 : 0);
        // The forced offer has come back and would be counted in the next case if it stayed up.
        for (ui::ChoiceView* left : ui::user::choicesOnScreen())
            left->dismissWithClickedButtonIndex(0);
        ui::user::settle();
    }
    // The first address recorded is the forced case's. If none was opened, value(0) gives an empty
    // QUrl and the check fails without reading past the list.
    EXPECT_EQ(opener.openedUrls().value(0), QUrl(QStringLiteral("https://example.com/trelvo")));
}

// The settings tab checks for itself: a newer version found there is offered
// there, once; the shell offers only for its own check at start-up.
TEST_F(RootTabControllerTest, EachVersionCheckIsOfferedByWhoeverAskedForIt)
{
    launch();
    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons()[4]));
    // With fewer than five tabs value(4) gives a null pointer, the cast passes it on, and the
    // assertion below stops the test.
    auto* stack = qobject_cast<ui::NavigationController*>(tabs()->viewControllers().value(4));
    ASSERT_TRUE(stack);
    auto* settings = qobject_cast<TRVSetupViewController*>(stack->topViewController());
    ASSERT_TRUE(settings);
    TRVCheckVersionOutputUIData newer;
    newer.setStatus(QStringLiteral("1"));
    newer.setIsNeedUpdate(QStringLiteral("1"));
    newer.setCurrentVersion(QStringLiteral("9.0"));
    newer.setUpdateType(QStringLiteral("0"));
    newer.setUpdateMessage(QStringLiteral("新版本"));
    const QStringList offer{QStringLiteral("|新版本|稍后,立即更新")};

    // Has to come right before the tap: the tap starts the check that takes the next ticket, and
    // any operation in between would take it instead.
    const TRVAnswerTicket settingsCheck = ticketOfNextOperation();
    ASSERT_TRUE(ui::user::tap(settings->settingItemTV()->cellForRow({1, 2})));
    // Shows that the tap did start a check, since the settings tab refuses another while one is
    // running.
    ASSERT_FALSE(settings->isCanCheck());
    // Answered before the event loop turns: the request's own answer (there is
    // no server here) comes later under a ticket already taken.
    newer.setTicket(settingsCheck);
    facade.facade.handleCallback(&Listener::TRVDataController_CheckVersionDidFinished, &newer);
    ui::user::settle();
    EXPECT_EQ(alertsOnScreen(), offer) << "one offer, the settings tab's";
    EXPECT_TRUE(settings->newVersionIV()->isVisible());
    // The shell hears the same callback but its own ticket differs, so it must store nothing and
    // offer nothing.
    EXPECT_FALSE(mainController()->responseData().has_value()) << "the shell took an answer it did not ask for";
    // Clears the first offer, so that the one found next can only be the shell's.
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("稍后")));
    ui::user::settle();

    // Sends the same record again under the start-up check's ticket, which has been open since the
    // launch. Now the shell offers it, and the settings tab, whose check is done, must not add a
    // second offer.
    answerStartUpCheck(newer);
    EXPECT_EQ(alertsOnScreen(), offer) << "one offer, the shell's";
    EXPECT_TRUE(mainController()->responseData().has_value());
    EXPECT_TRUE(settings->isCanCheck()) << "the settings tab waits for nothing";
}

} // namespace
