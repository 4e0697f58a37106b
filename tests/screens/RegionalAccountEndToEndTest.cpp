// The member paths of Hong Kong, Taiwan and overseas users against the
// stand-in server, from the application's start: registration, login, the
// member tab, the account screen with its phone and password forms, the
// password resets and the settings tab, every screen rendered.
#include "EndToEndTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVMyLanxViewController_HMT.h"
#include "UI/HKMCTW/Setup/TRVSetupViewController_HMT.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"
#include "UI/Overseas/Authorization/ChangeUserInfo/TRVUserChangePWViewController_OS.h"
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"
#include "UI/Overseas/Authorization/Register/TRVRegisterViewController_OS.h"
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"
#include "UI/Overseas/MyLanx/TRVMyLanxViewController_OS.h"
#include "UI/Overseas/Setup/TRVSetupViewController_OS.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

namespace {

// Outside the mainland the member tab is the third and the settings the fourth.
constexpr int kRegionalMemberTab = 2;
// Both numbers count from 0 and index tabBarButtons() as well as the controllers behind the tabs,
// so a tap and a lookup with the same constant reach the same tab.
constexpr int kRegionalSettingsTab = 3;

// The helpers that assert return void, because a googletest ASSERT leaves just the function it
// stands in. A failure inside press() or logIn() therefore does not end the test by itself; the
// longer helpers are wrapped in ASSERT_NO_FATAL_FAILURE where the test must not go on. Helpers
// that return a value use EXPECT and answer null or false, which the caller has to check.
class RegionalAccountEndToEndTest : public EndToEndTest
{
protected:
    // Moves the test clock by the page utility's delay and one window transition together. Look a
    // screen up after this, since a tap alone leaves the old screen on top until that time has
    // passed.
    static void transition() { advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs); }
    void snap(const char* name)
    {
        saveWindow(QStringLiteral("regional-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }

    static void press(ui::Button* button)
    {
        // A null button ends the helper before it is dereferenced. A disabled one is recorded as a
        // failure but still tapped, so the log also shows what came of the tap.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        ASSERT_TRUE(ui::user::tap(button));
        ui::user::settle();
    }
    // Taps the field first, then types. Nothing here clears the field, so a field that already
    // holds text needs its own clear() before a second entry.
    static void typeInto(ui::TextField* field, const QString& text)
    {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // The visible bar button of that name in the stack of `screen`.
    static ui::Button* barButton(ui::ViewController* screen, const char* name)
    {
        // The search covers the whole stack's view, where several screens may each own a button of
        // the same name; visibility picks the one in front. Null means none is showing, which
        // press() reports. The screen must sit in a navigation controller.
        for (ui::Button* candidate :
             screen->navigationController()->view()->findChildren<ui::Button*>(QString::fromLatin1(name)))
            if (candidate->isVisible())
                return candidate;
        return nullptr;
    }
    // Waits for an alert; answers "title|message" and closes it with `button`.
    static bool awaitAlert()
    {
        // The clock is settled on every poll, so work that is already due can raise the alert
        // while the test waits. One alert is enough to end the wait.
        return testing_support::waitUntil([] {
            testing_support::clock().settle();
            return !ui::user::choicesOnScreen().isEmpty();
        });
    }
    static QString takeAlert(const QString& button = TRVLocalizedString("确定"))
    {
        // A missing alert is answered as text, so the caller's comparison fails and shows it. It
        // contains no bar, so section('|', 0, 0) gives back "(no alert)" whole and it cannot pass
        // for an alert with an empty title.
        if (!awaitAlert())
            return QStringLiteral("(no alert)");
        // With several alerts up, the last in the list is taken, so repeated calls work backwards
        // through them. The text is read before the button is pressed, because the press closes
        // the alert. An alert without a title reads "|message".
        ui::ChoiceView* alert = ui::user::choicesOnScreen().last();
        const QString seen = alert->title() + QLatin1Char('|') + alert->message();
        EXPECT_TRUE(ui::user::pressChoiceButton(button)) << seen.toStdString();
        ui::user::settle();
        return seen;
    }
    // A saved change is told as its form pops (0.1 s later): answered only
    // once the pop is over, on the screen below; "(no alert)" when the pop took it.
    static QString takeAlertPastThePop()
    {
        if (!awaitAlert())
            return QStringLiteral("(no alert)");
        // The pop runs to its end while the alert is left alone. The list is then looked at again,
        // because the first wait says nothing about whether the alert outlived the pop.
        transition();
        if (ui::user::choicesOnScreen().isEmpty())
            return QStringLiteral("(no alert)");
        return takeAlert();
    }
    // The last code the server sent to `mobile`.
    QString smsCode(const QString& mobile) const
    {
        // The highest rowid is the newest code, so a number that asked more than once gets its
        // latest. A number without a code answers an empty string.
        const QList<QVariantMap> rows = serverRows(
            QStringLiteral("SELECT code FROM sms_code WHERE mobile = :mobile ORDER BY rowid DESC LIMIT 1"),
            {{QStringLiteral("mobile"), mobile}});
        return rows.isEmpty() ? QString() : rows[0].value(QStringLiteral("code")).toString();
    }
    ui::NavigationController* tabStack(int index) const
    {
        // value() answers null for an index out of range, and the cast passes that null on.
        return qobject_cast<ui::NavigationController*>(tabs()->viewControllers().value(index));
    }
    template <class S> S* topOf(int tab) const
    {
        // The tab must hold a navigation stack. A null answer then means that the screen on top is
        // of another class, which is how the tests tell where a step has led.
        return qobject_cast<S*>(tabStack(tab)->topViewController());
    }
    ui::NavigationController* presentedStack() const
    {
        // Null when nothing is presented over the root, and also when what is presented is not a
        // navigation stack.
        return qobject_cast<ui::NavigationController*>(
            delegate->window()->rootViewController()->presentedViewController());
    }
    template <class S> S* topOfPresented() const
    {
        // Unlike topOf(), this accepts a missing stack, so it can be polled while a presented
        // stack is closing.
        ui::NavigationController* stack = presentedStack();
        return stack ? qobject_cast<S*>(stack->topViewController()) : nullptr;
    }
    bool awaitNothingPresented()
    {
        // The clock moves inside the condition, one delay for each poll, so a close that waits for
        // a server answer gets both real time and test time to finish.
        return testing_support::waitUntil([this] {
            advance(TRVPageUtility::DelayMs);
            return presentedStack() == nullptr;
        });
    }
    template <class Tab> Tab* openMemberTab()
    {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The caller
        // gets null if another screen is on top of the tab.
        EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[kRegionalMemberTab]));
        ui::user::settle();
        return topOf<Tab>(kRegionalMemberTab);
    }
    // The member row of the tab: the login invitation, or the member's name.
    template <class Tab> static ui::TableViewCell* memberRow(Tab* tab)
    {
        // Ask for the row again after a login or logout: the cell in this place changes its class
        // between TRVMyLanxLoginCell and TRVMyLanxUserInfoCell, and the tests read the login state
        // from that.
        return tab->tableview()->cellForRow({0, 0});
    }
    // The login the shell presents after a tap on the tab's login row.
    template <class Login, class Tab> Login* openLogin(Tab* tab)
    {
        // Works while nobody is logged in. With a member logged in, a tap on the same row opens
        // the account screen inside the tab and nothing is presented.
        EXPECT_TRUE(ui::user::tap(memberRow(tab)));
        transition();
        return topOfPresented<Login>();
    }
    template <class Login> void logIn(Login* login, const QString& account, const QString& password)
    {
        // Returns once the button is pressed, without waiting for the outcome. The caller waits
        // for the login to close, or for the prompts.
        typeInto(login->m_txfUserName(), account);
        typeInto(login->m_txfPassword(), password);
        press(login->m_btnLogin());
    }
    // The sample member with a weak password and no validated mobile logs in;
    // the login goes and its two prompts come up.
    template <class Login> void logInToThePrompts(Login* login)
    {
        logIn(login, QStringLiteral("61234567"), QStringLiteral("hk123"));
        ASSERT_TRUE(awaitNothingPresented());
        // The prompts are awaited after the login has closed, and both must be up: tests that
        // answer them one by one, or end the login under them, rely on starting with exactly two.
        ASSERT_TRUE(testing_support::waitUntil([] {
            testing_support::clock().settle();
            return ui::user::choicesOnScreen().size() == 2;
        }));
    }
    // The same, from the member tab's login of a new launch; `tab` is that tab.
    void logInFromTheMemberTabToThePrompts(TRVMyLanxViewController_HMT*& tab)
    {
        // The tab comes back through the reference because the asserts need a void function. Each
        // nested call is wrapped so that its failure stops this helper too, and the caller wraps
        // this one in turn.
        ASSERT_NO_FATAL_FAILURE(launch(2));
        tab = openMemberTab<TRVMyLanxViewController_HMT>();
        ASSERT_NE(tab, nullptr);
        auto* login = openLogin<TRVLoginViewController_HMT>(tab);
        ASSERT_NE(login, nullptr);
        ASSERT_NO_FATAL_FAILURE(logInToThePrompts(login));
    }
    bool awaitIdle()
    {
        // Needed before reading rows that a login or a newly opened screen still has to fill, and
        // before claiming that something did not happen.
        return testing_support::waitUntil([this] {
            advance(TRVPageUtility::DelayMs);
            return idle();
        });
    }
};

TEST_F(RegionalAccountEndToEndTest, AHongKongUserRegistersLogsInBindsAPhoneAndLogsOut)
{
    // The launch argument is the region type. As used in these tests, 0 is the mainland, 1 Taiwan,
    // 2 Hong Kong and 4 the United States.
    ASSERT_NO_FATAL_FAILURE(launch(2));
    auto* tab = openMemberTab<TRVMyLanxViewController_HMT>();
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(qobject_cast<TRVMyLanxLoginCell*>(memberRow(tab)), nullptr) << "the login invitation";
    snap("hk-member-tab-logged-out");

    auto* login = openLogin<TRVLoginViewController_HMT>(tab);
    ASSERT_NE(login, nullptr);
    snap("hk-login");
    // The presented login can always be closed.
    press(barButton(login, "backBarButton"));
    ASSERT_TRUE(awaitNothingPresented());
    // Closing ends the use of the first login screen, so the pointer is taken afresh from the
    // newly presented stack.
    login = openLogin<TRVLoginViewController_HMT>(tab);
    ASSERT_NE(login, nullptr);

    press(barButton(login, "rightBarButton"));
    transition();
    auto* form = topOfPresented<TRVRegisterViewController_HMT>();
    ASSERT_NE(form, nullptr);
    const QString number = QStringLiteral("51234567");
    typeInto(form->m_txfUserPhone(), number);
    press(form->m_btnCaptcha());
    EXPECT_EQ(takeAlert().section(QLatin1Char('|'), 0, 0), TRVLocalizedString("验证码获取成功"));
    // Exactly one second is let pass, because the title checked next is the remaining count: a
    // longer step would show a lower number than 59.
    advance(1000);
    EXPECT_EQ(form->m_btnCaptcha()->title(), QStringLiteral("59")) << "the bare number";
    // The user typed just the number. The region has to come from the application's own setting,
    // so the logged request is checked and not the screen.
    EXPECT_EQ(server->requestLog()
                  .last(QStringLiteral("user.getRegisterCaptcha"))
                  ->params.value("mobileRegion")
                  .toString(),
              QStringLiteral("HK"));
    typeInto(form->m_txfCaptcha(), smsCode(number));
    typeInto(form->m_txfUserPW(), QStringLiteral("Secret99"));
    snap("hk-register");
    press(form->m_btnSubmit());
    // The presented stack stays open here: a Hong Kong registration pops back to the login and
    // does not log the member in. The screen can be on top before its slide is over, hence the
    // transition that follows.
    ASSERT_TRUE(testing_support::waitUntil([this] {
        advance(TRVPageUtility::DelayMs);
        return topOfPresented<TRVLoginViewController_HMT>() != nullptr;
    })) << "back to the login";
    transition();

    // The login screen stayed in the stack under the registration form, so the earlier pointer
    // still serves.
    logIn(login, number, QStringLiteral("Secret99"));
    ASSERT_TRUE(awaitNothingPresented());
    // The wait for idle comes before the check for prompts. Looked at straight after the login
    // closes, an empty list could merely mean that the prompts had not come up yet.
    ASSERT_TRUE(awaitIdle());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "a bound number and a strong password: no prompt";
    auto* member = qobject_cast<TRVMyLanxUserInfoCell*>(memberRow(tab));
    ASSERT_NE(member, nullptr);
    // The mask keeps the first two and the last three digits: 51234567 becomes 51, three stars,
    // 567.
    EXPECT_EQ(member->usernameLabel()->text(), QStringLiteral("51***567")) << "the name masked";
    snap("hk-member-tab");

    ASSERT_TRUE(ui::user::tap(memberRow(tab)));
    transition();
    auto* account = topOf<TRVMyAccountViewContrller_HMT>(kRegionalMemberTab);
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("已绑定手机号") + QStringLiteral("51***567"));
    snap("hk-my-account");

    // The edit button lies inside the phone row's cell, so it is looked up there and pressed
    // itself, not the row.
    auto* edit =
        account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton"));
    press(edit);
    transition();
    auto* change = topOf<TRVUserChangePhoneViewController_HMT>(kRegionalMemberTab);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->m_txfPhone()->text(), QStringLiteral("51***567"));
    // The new number differs in its last digit, which the mask leaves readable: 567 turns into
    // 568. A change in the middle digits would look the same on the account screen and prove
    // nothing.
    const QString newNumber = QStringLiteral("51234568");
    typeInto(change->m_txfBindPhone(), newNumber);
    press(change->m_btnCaptcha());
    EXPECT_EQ(takeAlert().section(QLatin1Char('|'), 0, 0), TRVLocalizedString("验证码获取成功"));
    EXPECT_TRUE(change->m_btnCaptcha()->isEnabled()) << "no countdown here";
    typeInto(change->m_txfCaptcha(), smsCode(newNumber));
    snap("hk-change-phone");
    press(change->m_btnSubmit());
    EXPECT_EQ(takeAlertPastThePop().section(QLatin1Char('|'), 0, 0), TRVLocalizedString("修改绑手机号码成功"));
    transition();
    // The pointers are compared, so the pop must lead back to the same account screen, and its
    // first row must show the new number without the screen being opened again.
    EXPECT_EQ(topOf<TRVMyAccountViewContrller_HMT>(kRegionalMemberTab), account);
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("已绑定手机号") + QStringLiteral("51***568"));
    // Finding the row by the new number shows that the change reached the server, and its region
    // must have been stored with it. If no row matches, value(0) gives an empty map and the
    // comparison fails on an empty string.
    EXPECT_EQ(
        serverRows(QStringLiteral("SELECT mobileRegion FROM member WHERE mobile = :m"), {{"m", newNumber}})
            .value(0)
            .value("mobileRegion")
            .toString(),
        QStringLiteral("HK"));
    snap("hk-my-account-changed");

    press(account->loginOutButton());
    // The login state is polled first, since logging out takes more than the tap. Just then is the
    // transition let run and the tab looked at.
    ASSERT_TRUE(testing_support::waitUntil([] {
        advance(TRVPageUtility::DelayMs);
        return !TRVDataControllerManager::getInstance().isLogin();
    }));
    transition();
    EXPECT_EQ(topOf<TRVMyLanxViewController_HMT>(kRegionalMemberTab), tab);
    EXPECT_NE(qobject_cast<TRVMyLanxLoginCell*>(memberRow(tab)), nullptr) << "the login row is back";
}

// A login asked for on the home (a tile that needs a member) raises the same
// prompts; the screen one of them offers opens on the member tab, which comes
// into sight, not on a tab the member does not see.
TEST_F(RegionalAccountEndToEndTest, APromptAfterALoginFromTheHomeOpensItsScreenInSight)
{
    ASSERT_NO_FATAL_FAILURE(launch(2));
    ASSERT_NE(openMemberTab<TRVMyLanxViewController_HMT>(), nullptr);
    // Going to the first tab makes the starting point certain, so the later check of
    // selectedIndex() shows a real move from 0 to 2.
    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons()[0]));
    ui::user::settle();
    auto* home = topOf<TRVHomeViewController_HMT>(0);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("fillOrderTile"))));
    transition();
    auto* login = topOfPresented<TRVLoginViewController_HMT>();
    ASSERT_NE(login, nullptr);
    ASSERT_NO_FATAL_FAILURE(logInToThePrompts(login));
    // The password prompt is the last in the list and is answered first. Cancelling it leaves the
    // phone prompt, whose confirmation opens the form.
    EXPECT_EQ(takeAlert(TRVLocalizedString("取消")), QStringLiteral("|您的密碼過於簡單，建議修改密碼"));
    takeAlert(); // 確定: bind a phone now
    transition();
    EXPECT_EQ(tabs()->selectedIndex(), kRegionalMemberTab);
    EXPECT_NE(topOf<TRVUserCreatePhoneViewController_HMT>(kRegionalMemberTab), nullptr);
}

// The prompts after a login (bind a phone, a weak password) are about the
// member who logged in: when the login ends before they are answered, they go
// unanswered, and the next person at the phone is not asked on that member's
// behalf.
TEST_F(RegionalAccountEndToEndTest, TheLoginPromptsGoWithTheMemberWhoseLoginEnds)
{
    TRVMyLanxViewController_HMT* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE(logInFromTheMemberTabToThePrompts(tab));
    QStringList prompts;
    // The messages are read without pressing anything, so both prompts are still unanswered when
    // the login ends. The check uses contains() and does not depend on their order.
    for (const ui::ChoiceView* prompt : ui::user::choicesOnScreen())
        prompts << prompt->message();
    EXPECT_TRUE(prompts.contains(TRVLocalizedString("您还未绑定手机号，现在就去绑定手机号，可以收到更多推送消息！")))
        << prompts.join(QLatin1Char('/')).toStdString();
    // The login ends on its own (as when it is used on another device).
    TRVPersistentManager::getInstance().logout();
    ui::user::settle();
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "both prompts gone unanswered";
    // The clock is run on before the last check, because a form opened by mistake would need this
    // time to arrive on top of the tab.
    transition();
    EXPECT_EQ(topOf<TRVMyLanxViewController_HMT>(kRegionalMemberTab), tab) << "no form opened for the next person";
}

// The sample Hong Kong member: no validated mobile and a weak password.
TEST_F(RegionalAccountEndToEndTest, AHongKongMemberIsAskedToBindAPhoneAndToStrengthenThePassword)
{
    TRVMyLanxViewController_HMT* tab = nullptr;
    ASSERT_NO_FATAL_FAILURE(logInFromTheMemberTabToThePrompts(tab));
    snap("hk-login-prompts");
    // Cancelling here keeps the weak password in place for the second half of the test, which
    // changes it from the account screen.
    EXPECT_EQ(takeAlert(TRVLocalizedString("取消")), QStringLiteral("|您的密碼過於簡單，建議修改密碼"));
    EXPECT_EQ(takeAlert(),
              QStringLiteral("|") +
                  TRVLocalizedString("您还未绑定手机号，现在就去绑定手机号，可以收到更多推送消息！"));
    transition();
    auto* bind = topOf<TRVUserCreatePhoneViewController_HMT>(kRegionalMemberTab);
    ASSERT_NE(bind, nullptr);
    typeInto(bind->m_txfPhone(), QStringLiteral("61234567"));
    press(bind->m_btnCaptcha());
    // This alert has no title, so the part before the bar is empty. The comparison still proves
    // that an alert came, since a missing one would answer "(no alert)".
    EXPECT_EQ(takeAlert().section(QLatin1Char('|'), 0, 0), QString());
    typeInto(bind->m_txfCaptcha(), smsCode(QStringLiteral("61234567")));
    snap("hk-bind-phone");
    press(bind->m_btnSubmit());
    EXPECT_EQ(takeAlertPastThePop().section(QLatin1Char('|'), 0, 0), TRVLocalizedString("获取绑定成功"));
    transition();
    EXPECT_EQ(topOf<TRVMyLanxViewController_HMT>(kRegionalMemberTab), tab);
    // The flag is read back from the server's table, so the binding is proven there and not just
    // by the alert.
    EXPECT_EQ(serverRows(QStringLiteral("SELECT mobileIsValidation FROM member WHERE mobile = '61234567'"))
                  .value(0)
                  .value("mobileIsValidation")
                  .toString(),
              QStringLiteral("1"));

    // The weak password, changed from the account screen's password row.
    ASSERT_TRUE(ui::user::tap(memberRow(tab)));
    transition();
    auto* account = topOf<TRVMyAccountViewContrller_HMT>(kRegionalMemberTab);
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("已绑定手机号") + QStringLiteral("61***567"));
    // Row 0 is the phone and row 1 the password. The overseas account screen has no phone row, so
    // there the password is row 0.
    ASSERT_TRUE(ui::user::tap(account->tableview()->cellForRow({0, 1})));
    transition();
    auto* password = topOf<TRVUserChangePWViewController_HMT>(kRegionalMemberTab);
    ASSERT_NE(password, nullptr);
    typeInto(password->oldPasswordTextField(), QStringLiteral("hk123"));
    typeInto(password->newPasswordTextField(), QStringLiteral("Stronger1"));
    snap("hk-change-password");
    press(password->submitButton());
    EXPECT_EQ(takeAlertPastThePop().section(QLatin1Char('|'), 0, 0), TRVLocalizedString("修改密码成功"));
    transition();
    EXPECT_EQ(topOf<TRVMyAccountViewContrller_HMT>(kRegionalMemberTab), account);
}

// The phone form and the mail form share one presented stack above the login, and the test checks
// by pointer which moves go back to an existing screen. The reset password is then used for a real
// login, and the settings tab is visited as that member.
TEST_F(RegionalAccountEndToEndTest, ATaiwanUserResetsThePasswordByPhoneAndByMail)
{
    ASSERT_NO_FATAL_FAILURE(launch(1));
    auto* tab = openMemberTab<TRVMyLanxViewController_HMT>();
    ASSERT_NE(tab, nullptr);
    auto* login = openLogin<TRVLoginViewController_HMT>(tab);
    ASSERT_NE(login, nullptr);
    press(login->m_btnForgetPW());
    transition();
    auto* byPhone = topOfPresented<TRVFindPWByPhoneViewController_HMT>();
    ASSERT_NE(byPhone, nullptr);
    const QString number = QStringLiteral("61234567");
    typeInto(byPhone->m_txfUserPhone(), number);
    press(byPhone->m_btnCaptcha());
    EXPECT_EQ(takeAlert(), QStringLiteral("|") + TRVLocalizedString("操作成功"));
    // The reset asks for its code with another request than the registration does, so the region
    // is checked for this one as well.
    EXPECT_EQ(server->requestLog()
                  .last(QStringLiteral("user.sendMobileCaptcha"))
                  ->params.value("mobileRegion")
                  .toString(),
              QStringLiteral("TW"));
    typeInto(byPhone->m_txfCaptcha(), QStringLiteral("000000"));
    typeInto(byPhone->m_txfPWNew(), QStringLiteral("Stronger1"));
    press(byPhone->m_btnSubmit());
    // A wrong code, in the region's script: "确定" stays to try again.
    EXPECT_EQ(takeAlert(), QStringLiteral("|驗證碼錯誤或已過期"));
    EXPECT_EQ(topOfPresented<TRVFindPWByPhoneViewController_HMT>(), byPhone);
    // Just the code is replaced. The number and the new password are still in the form from the
    // failed attempt, so typing them again would add to what is there.
    byPhone->m_txfCaptcha()->clear();
    typeInto(byPhone->m_txfCaptcha(), smsCode(number));
    snap("tw-reset-by-phone");
    press(byPhone->m_btnSubmit());
    EXPECT_EQ(takeAlert().section(QLatin1Char('|'), 0, 0), QString());
    transition();
    EXPECT_EQ(topOfPresented<TRVLoginViewController_HMT>(), login) << "a success leads back to the login";

    press(login->m_btnForgetPW());
    transition();
    // The success took the first form off the stack, so the pointer has to be looked up again
    // before any further use.
    byPhone = topOfPresented<TRVFindPWByPhoneViewController_HMT>();
    ASSERT_NE(byPhone, nullptr);
    press(byPhone->m_btnFPWMail());
    transition();
    auto* byMail = topOfPresented<TRVFindPWByMailViewController_HMT>();
    ASSERT_NE(byMail, nullptr);
    typeInto(byMail->m_txfUserMail(), QStringLiteral("member@example.com"));
    snap("tw-reset-by-mail");
    press(byMail->m_btnSubmit());
    EXPECT_EQ(takeAlert(), QStringLiteral("|重置密碼的郵件已發送，請查收"));
    press(byMail->m_btnFindByPhone());
    transition();
    // The same pointer as before: the button on the mail form goes back to the phone form below it
    // and does not stack another. One press of the back button therefore reaches the login.
    EXPECT_EQ(topOfPresented<TRVFindPWByPhoneViewController_HMT>(), byPhone);

    // The new password logs in.
    press(barButton(byPhone, "backBarButton"));
    transition();
    logIn(login, number, QStringLiteral("Stronger1"));
    ASSERT_TRUE(awaitNothingPresented());
    EXPECT_TRUE(TRVDataControllerManager::getInstance().isLogin());
    ASSERT_TRUE(awaitIdle());
    // The loop must follow the wait for idle, or it could end before a prompt has come up. Each
    // pass closes one alert, so it clears however many there are and leaves the tab bar free to
    // tap.
    while (!ui::user::choicesOnScreen().isEmpty()) // the sample member's mobile is not yet bound
        takeAlert(TRVLocalizedString("取消"));

    // The settings tab: the region, the version check and the guide replay.
    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons()[kRegionalSettingsTab]));
    ui::user::settle();
    auto* setup = topOf<TRVSetupViewController_HMT>(kRegionalSettingsTab);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->settingItemTV()->cellForRow({0, 0})->detailTextLabel()->text(),
              TRVLocalizedString("台湾"));
    snap("tw-settings");
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 1})));
    EXPECT_EQ(takeAlert(),
              TRVLocalizedString("检测版本更新") + QLatin1Char('|') + TRVLocalizedString("目前已是最新版本"));
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({2, 1})));
    transition(); // the pages slide in
    // The guide is reached through the settings screen, which holds it while it is shown and
    // answers null once it has closed.
    TRVGuidePagesViewController* guide = setup->guidPagesVC();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->view()->isVisible());
    snap("tw-guide-replay");
    // Swipes until the page number stops growing, so no page count is written here. With three
    // pages the passes go from 0 to 1, 1 to 2 and 2 to 2, and the last ends the loop. Starting at
    // -1 lets the first pass run on page 0.
    for (int before = -1; guide->m_welcomePC()->currentPage() > before;) {
        before = guide->m_welcomePC()->currentPage();
        ui::user::swipe(guide->m_scrView(), -200);
        // Gives the scroll time to come to rest, because the loop's condition reads the page
        // number next and would stop early on an unfinished swipe.
        advance(1000);
    }
    auto* last = guide->m_scrView()->contentView()->findChild<ui::Button*>(QStringLiteral("lastPageButton"));
    press(last);
    advance(ui::Window::TransitionMs);
    EXPECT_EQ(setup->guidPagesVC(), nullptr) << "the guide is gone";
    // Replaying the guide must leave the chosen region as it was at the launch.
    EXPECT_EQ(TRVDataControllerManager::getInstance().regionType(), 1);
}

TEST_F(RegionalAccountEndToEndTest, AnOverseasUserRegistersByMailChangesThePasswordAndGoesBackToTheMainland)
{
    ASSERT_NO_FATAL_FAILURE(launch(4));
    auto* tab = openMemberTab<TRVMyLanxViewController_OS>();
    ASSERT_NE(tab, nullptr);
    snap("os-member-tab-logged-out");
    auto* login = openLogin<TRVLoginViewController_OS>(tab);
    ASSERT_NE(login, nullptr);
    snap("os-login");
    press(barButton(login, "rightBarButton"));
    transition();
    auto* form = topOfPresented<TRVRegisterViewController_OS>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_btnCaptcha(), nullptr) << "no code overseas";
    typeInto(form->m_txfUserPhone(), QStringLiteral("traveller@example.com"));
    typeInto(form->m_txfUserPW(), QStringLiteral("Secret99"));
    snap("os-register");
    press(form->m_btnSubmit());
    // Overseas, the registration itself logs the member in, so the test waits for the stack to
    // close and never calls logIn().
    ASSERT_TRUE(awaitNothingPresented()) << "the whole login stack closes";
    EXPECT_TRUE(TRVDataControllerManager::getInstance().isLogin());
    ASSERT_TRUE(awaitIdle());
    auto* member = qobject_cast<TRVMyLanxUserInfoCell*>(memberRow(tab));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->usernameLabel()->text(), QStringLiteral("traveller"));
    snap("os-member-tab");

    ASSERT_TRUE(ui::user::tap(memberRow(tab)));
    transition();
    auto* account = topOf<TRVMyAccountViewContrller_OS>(kRegionalMemberTab);
    ASSERT_NE(account, nullptr);
    // The single row is the password row, which is why the tap below goes to row 0.
    EXPECT_EQ(account->rowCount(), 1);
    snap("os-my-account");
    ASSERT_TRUE(ui::user::tap(account->tableview()->cellForRow({0, 0})));
    transition();
    auto* password = topOf<TRVUserChangePWViewController_OS>(kRegionalMemberTab);
    ASSERT_NE(password, nullptr);
    typeInto(password->oldPasswordTextField(), QStringLiteral("Secret99"));
    typeInto(password->newPasswordTextField(), QStringLiteral("Secret100"));
    snap("os-change-password");
    press(password->submitButton());
    EXPECT_EQ(takeAlertPastThePop().section(QLatin1Char('|'), 0, 0), TRVLocalizedString("修改密码成功"));
    transition();
    EXPECT_EQ(topOf<TRVMyAccountViewContrller_OS>(kRegionalMemberTab), account);
    press(barButton(account, "backBarButton"));
    transition();

    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons()[kRegionalSettingsTab]));
    ui::user::settle();
    auto* setup = topOf<TRVSetupViewController_OS>(kRegionalSettingsTab);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->settingItemTV()->cellForRow({0, 0})->detailTextLabel()->text(),
              TRVLocalizedString("美国"));
    EXPECT_EQ(setup->numberOfRows(setup->settingItemTV(), 2), 4);
    snap("os-settings");
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 1})));
    EXPECT_EQ(takeAlert(),
              TRVLocalizedString("检测版本更新") + QLatin1Char('|') + TRVLocalizedString("目前已是最新版本"));

    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({0, 0})));
    transition();
    auto* region = topOf<TRVSettingRegionViewController>(kRegionalSettingsTab);
    ASSERT_NE(region, nullptr);
    snap("os-region-choice");
    bool tapped = false;
    // The cell is found by its label, so the order of the regions does not matter. Cells without
    // such a label are passed over, and if none matches, the flag stays false and the assert after
    // the loop stops the test.
    for (ui::CollectionViewCell* cell : region->countryCVC()->visibleCells()) {
        auto* label = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"));
        if (label && label->text() == TRVLocalizedString("中国大陆"))
            tapped = ui::user::tap(cell);
    }
    ASSERT_TRUE(tapped);
    // Tapping a cell just marks the choice; the bar button confirms it, and the region is checked
    // after that.
    press(barButton(region, "rightBarButton"));
    transition();
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(TRVDataControllerManager::getInstance().regionType(), 0);
    // The change of region replaces the set of tabs, so tabs() is asked anew. The two regional tab
    // constants and the screens fetched before no longer apply from here on.
    EXPECT_EQ(tabs()->viewControllers().size(), 5) << "the mainland's five tabs";
    snap("os-back-to-mainland");
}

} // namespace
