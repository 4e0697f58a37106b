// The member paths of the mainland against the stand-in server, from the
// application's start: registration, logins, logout, nickname, password,
// phone, and the forgotten password, every screen rendered.
#include "Common/TRVLocalizedString.h"
#include "EndToEndTestSupport.h"

#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/Authorization/TRVAgreementViewController.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterSuccessfullyViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/Notification/TRVNotifyLoginViewController.h"

#include "UserDefaults.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

namespace {

// Index of the member tab, used both for the tab bar's buttons and for tabStack().
constexpr int kMemberTab = 3;

class AccountEndToEndTest : public EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        // A fatal failure in the base's SetUp() leaves that function alone, so without this check
        // the launch would go ahead on a half-built fixture.
        if (!HasFatalFailure())
            launch();
    }
    // Lets a push, pop, presentation or dismissal run its course.
    static void transition() { advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs); }
    void snap(const char* name)
    {
        saveWindow(QStringLiteral("account-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    static TRVDataControllerManager& facadeNow() { return TRVDataControllerManager::getInstance(); }

    // Reports a missing control as a non-fatal failure and returns null, since GoogleTest's ASSERT
    // macros need a function returning void. Callers therefore test the pointer before using it.
    template <class W> static W* child(ui::ViewController* screen, const char* name)
    {
        // The screen's own controls first; bar buttons live in its stack's bar.
        W* found = screen->view()->findChild<W*>(QString::fromLatin1(name));
        if (!found && screen->navigationController()) {
            // The bar keeps the buttons of the screens below, hidden: the one on show is this screen's.
            for (W* candidate : screen->navigationController()->view()->findChildren<W*>(QString::fromLatin1(name)))
                if (candidate->isVisible())
                    found = candidate;
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void tapButton(ui::ViewController* screen, const char* name)
    {
        // An ASSERT in a helper ends the helper, not the test: after a missing button the test
        // runs on until its next fatal check.
        auto* button = child<ui::Button>(screen, name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << name;
        EXPECT_TRUE(ui::user::tap(button)) << name;
        ui::user::settle();
    }
    static void typeInto(ui::ViewController* screen, const char* name, const QString& text)
    {
        auto* field = child<ui::TextField>(screen, name);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(ui::user::tap(field)) << name;
        ui::user::type(field, text);
    }
    // Waits for the server's answer to put an alert up; answers "title|message".
    static QString awaitAlert()
    {
        // Each poll settles the clock as well, since the alert may be queued there after the
        // answer has arrived.
        const bool shown = testing_support::waitUntil([] {
            testing_support::clock().settle();
            return !ui::user::choicesOnScreen().isEmpty();
        });
        // Returning a text keeps last() off an empty list and lets the caller's comparison fail
        // with a clear message.
        if (!shown)
            return QStringLiteral("(no alert)");
        // The bar stays when one half is empty: a title alone reads "验证码获取成功|", a message alone
        // "|操作成功".
        ui::ChoiceView* alert = ui::user::choicesOnScreen().last();
        return alert->title() + QLatin1Char('|') + alert->message();
    }
    // A saved change is told as its form pops (0.1 s later): once the pop is
    // over, on the screen below, what is still up ("title|message").
    static QString alertPastThePop()
    {
        // Call it after awaitAlert() and before dismissAlert(), with the alert still up: the
        // result tells whether the alert outlived the form that raised it.
        transition();
        const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
        return shown.isEmpty() ? QStringLiteral("(gone with the form)")
                               : shown.last()->title() + QLatin1Char('|') + shown.last()->message();
    }
    static void dismissAlert(const QString& button = QStringLiteral("确定"))
    {
        // A missing button is a non-fatal failure, so the test goes on with the alert still up.
        EXPECT_TRUE(ui::user::pressChoiceButton(button));
        ui::user::settle();
    }
    // Waits until the login's answer closed the presented stack.
    bool awaitNothingPresented()
    {
        return testing_support::waitUntil([this] {
            // Closing is itself delayed by the page utility, so each poll moves the clock by that
            // delay; waiting for the server's answer alone would not make it due.
            advance(TRVPageUtility::DelayMs);
            return !delegate->window()->rootViewController()->presentedViewController();
        });
    }
    ui::NavigationController* presentedStack() const
    {
        // Null when nothing is presented, because qobject_cast passes null through, and also when
        // what is presented is not a navigation stack.
        return qobject_cast<ui::NavigationController*>(delegate->window()->rootViewController()->presentedViewController());
    }
    template <class S> S* topOfPresented() const
    {
        // Null for a missing stack as well as for a top screen of another class, so waits can use
        // it to ask whether a screen has arrived yet.
        ui::NavigationController* stack = presentedStack();
        return stack ? qobject_cast<S*>(stack->topViewController()) : nullptr;
    }
    ui::NavigationController* tabStack(int index) const
    {
        return qobject_cast<ui::NavigationController*>(tabs()->viewControllers().value(index));
    }

    // From the message tab's invitation to the login.
    TRVLoginViewController* openLoginFromTheMessageTab()
    {
        EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[MainViewController::MessageTabIndex]));
        ui::user::settle();
        auto* invitation = qobject_cast<TRVNotifyLoginViewController*>(
            tabStack(MainViewController::MessageTabIndex)->topViewController());
        // Another screen on top of the message tab means the invitation is not offered, and the
        // caller gets null.
        if (!invitation)
            return nullptr;
        snap("message-tab-invitation");
        EXPECT_TRUE(ui::user::tap(invitation->loginButton()));
        transition();
        return topOfPresented<TRVLoginViewController>();
    }
    TRVLoginViewController* logInByPassword(const QString& account, const QString& password)
    {
        // Sends the login and returns without waiting. The caller goes on with
        // awaitNothingPresented() for a success or awaitAlert() for a refusal. After a success the
        // login screen has been dismissed, so the pointer then serves only to show that the form
        // was reached.
        TRVLoginViewController* login = openLoginFromTheMessageTab();
        if (!login)
            return nullptr;
        typeInto(login, "pwdAccountTextField", account);
        typeInto(login, "pwdPasswordTextField", password);
        tapButton(login, "pwdLoginButton");
        return login;
    }
    // The account screen, pushed on the member tab as the member tab opens it.
    TRVMyAccountViewContrller* openMyAccount()
    {
        EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[kMemberTab]));
        ui::user::settle();
        // Name and number come from the store as it is now, so a test that alters the store has to
        // do so before this call. A missing or empty number marks the mobile as not validated.
        const TRVPersistentManager& store = TRVPersistentManager::getInstance();
        auto* account = new TRVMyAccountViewContrller;
        account->setUserName(store.m_nickName().value_or(QString()));
        account->setUserPhone(store.bindMobile().value_or(QString()));
        account->setIsMobileIsValidation(!store.bindMobile().value_or(QString()).isEmpty());
        ui::NavigationController* stack = tabStack(kMemberTab);
        TRVPageUtility::pushViewController(account, stack->topViewController(), false);
        ui::user::settle();
        return stack->topViewController() == account ? account : nullptr;
    }
    void logOut()
    {
        TRVMyAccountViewContrller* account = openMyAccount();
        ASSERT_NE(account, nullptr);
        ASSERT_TRUE(ui::user::tap(account->loginOutButton()));
        // The logout is not immediate: each poll advances the page delay until the facade reports
        // nobody logged in.
        EXPECT_TRUE(testing_support::waitUntil([] {
            testing_support::clock().advance(TRVPageUtility::DelayMs);
            return !TRVDataControllerManager::getInstance().isLogin();
        }));
        transition();
        // Compares addresses only; the account screen may already be deleted here and must not be
        // dereferenced.
        EXPECT_NE(tabStack(kMemberTab)->topViewController(), account) << "the account screen leaves";
    }
};

TEST_F(AccountEndToEndTest, ANewUserRegistersSetsAPasswordLogsOutAndLogsInAgain)
{
    TRVLoginViewController* login = openLoginFromTheMessageTab();
    ASSERT_NE(login, nullptr);
    snap("login");
    // The login can always be closed: its back button leaves without a request.
    tapButton(login, "backBarButton");
    ASSERT_TRUE(awaitNothingPresented());
    EXPECT_FALSE(server->requestLog().last(QStringLiteral("user.userLogin")).has_value());

    // The first login was dismissed, so the pointer is replaced by the one of a new presentation.
    login = openLoginFromTheMessageTab();
    ASSERT_NE(login, nullptr);
    tapButton(login, "rightBarButton");
    transition();
    auto* form = topOfPresented<TRVRegisterViewController>();
    ASSERT_NE(form, nullptr);
    tapButton(form, "agreementButton");
    transition();
    auto* agreement = topOfPresented<TRVAgreementViewController>();
    ASSERT_NE(agreement, nullptr);
    EXPECT_TRUE(agreement->textView()->text().startsWith(QStringLiteral("澜迅用户协议"))) << "the carried agreement";
    snap("agreement");
    tapButton(agreement, "backBarButton");
    transition();
    ASSERT_EQ(topOfPresented<TRVRegisterViewController>(), form);
    typeInto(form, "mobileTextField", QStringLiteral("13900139000"));
    tapButton(form, "captchaButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("验证码获取成功|"));
    dismissAlert();
    // Three seconds take the resend countdown from 60 to 57.
    advance(3000);
    EXPECT_EQ(form->captchaButton()->title(), QStringLiteral("57秒后重发"));
    typeInto(form, "captchaTextField", QStringLiteral("123456"));
    snap("register");
    tapButton(form, "registerButton");
    // Polls for the success page, which comes only after the server has answered and the page
    // delay has passed.
    ASSERT_TRUE(testing_support::waitUntil([this] {
        advance(TRVPageUtility::DelayMs);
        return topOfPresented<TRVRegisterSuccessfullyViewController>() != nullptr;
    }));
    EXPECT_TRUE(facadeNow().isLogin()) << "registered means logged in";
    // The registration used a code sent to the mobile, so the member has no password yet; it is
    // set on the page opened below.
    EXPECT_FALSE(facadeNow().hasPwd());
    transition();
    snap("register-success");

    auto* success = topOfPresented<TRVRegisterSuccessfullyViewController>();
    tapButton(success, "passwordButton");
    transition();
    auto* setPassword = topOfPresented<TRVSetPwdViewController>();
    ASSERT_NE(setPassword, nullptr);
    typeInto(setPassword, "passwordTextField", QStringLiteral("secret9"));
    snap("set-password");
    tapButton(setPassword, "confirmButton");
    // Setting the password closes the whole presented stack, not just the form, and selects the
    // landing tab.
    ASSERT_TRUE(awaitNothingPresented());
    EXPECT_TRUE(facadeNow().hasPwd());
    EXPECT_EQ(tabs()->selectedIndex(), TRVSetPwdViewController::LandingTabIndex);

    // Logging out and in again shows that the server stored the password, which the local hasPwd()
    // flag alone would not.
    logOut();
    ASSERT_NE(logInByPassword(QStringLiteral("13900139000"), QStringLiteral("secret9")), nullptr);
    ASSERT_TRUE(awaitNothingPresented());
    EXPECT_TRUE(facadeNow().isLogin());
    EXPECT_EQ(TRVPersistentManager::getInstance().bindMobile().value_or(QString()), QStringLiteral("13900139000"));
}

TEST_F(AccountEndToEndTest, RefusalsKeepWhatWasTypedAndTheSmsCodeLogsIn)
{
    // A wrong password first: this refusal speaks of the account or password, while the faults
    // below give the network message.
    TRVLoginViewController* login = logInByPassword(QStringLiteral("13800138000"), QStringLiteral("wrong"));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(awaitAlert(), QStringLiteral("登陆失败|用户名或密码错误"));
    snap("login-refused");
    dismissAlert();
    EXPECT_EQ(login->pwdAccountTextField()->text(), QStringLiteral("13800138000"));
    EXPECT_EQ(login->pwdPasswordTextField()->text(), QStringLiteral("wrong"));

    // A reply that cannot be read and a lost connection are network failures, never an empty message.
    for (const char* fault : {"garbage", "empty", "close"}) {
        SCOPED_TRACE(fault);
        // Each round sets the next fault for the same request. The button is tapped without typing
        // again, so every round also depends on the form having kept its entries.
        ASSERT_TRUE(server->faults().apply(QStringLiteral("user.userLogin=") + QLatin1String(fault)));
        tapButton(login, "pwdLoginButton");
        EXPECT_EQ(awaitAlert(), QStringLiteral("登陆失败|网络异常"));
        dismissAlert();
        EXPECT_EQ(login->pwdPasswordTextField()->text(), QStringLiteral("wrong"));
    }
    // Lifts the last fault before the SMS login, so that the server answers user.userLogin
    // normally again.
    server->faults().apply(QStringLiteral("user.userLogin=none"));

    // The tap is aimed at the middle of segment 1, since the place of the tap decides which
    // segment is chosen.
    ASSERT_TRUE(ui::user::tap(login->segmentedControl(), login->segmentedControl()->segmentRect(1).center()));
    ui::user::settle();
    EXPECT_TRUE(login->loginByCaptchaView()->isVisible());
    typeInto(login, "captchaAccountTextField", QStringLiteral("13800138000"));
    tapButton(login, "captchaButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("验证码获取成功|"));
    dismissAlert();
    typeInto(login, "captchaPasswordTextField", QStringLiteral("123456"));
    snap("login-sms");
    tapButton(login, "captchaLoginButton");
    ASSERT_TRUE(awaitNothingPresented());
    EXPECT_TRUE(facadeNow().isLogin());
    EXPECT_TRUE(facadeNow().hasPwd()) << "the member has a password, as the server says";
}

// The account screen asks for the member's summary as it opens; answered
// only after the member changed the nickname (and the screen asked again),
// that first answer would bring the old name back. It is passed over.
TEST_F(AccountEndToEndTest, ASummaryAnsweredAfterANameChangeDoesNotBringTheOldNameBack)
{
    ASSERT_NE(logInByPassword(QStringLiteral("13800138000"), QStringLiteral("trelvo1")), nullptr);
    ASSERT_TRUE(awaitNothingPresented());
    // Requests started by the login must be finished before the hold begins, or the first held
    // reply could be one of those rather than the account screen's.
    waitIdle();
    ASSERT_TRUE(server->faults().apply(QStringLiteral("user.getMyInfo=hold")));
    TRVMyAccountViewContrller* account = openMyAccount();
    ASSERT_NE(account, nullptr);
    // The screen's summary (and the member tab's, as it showed), held back.
    const bool held = testing_support::waitUntil([this] { return server->heldReplies() >= 1; });
    // Requests made from here on are answered at once; the replies already held stay back until
    // releaseHeld(). The faults are cleared ahead of the fatal check, so that they are lifted
    // whether or not it passes.
    server->faults().clearAll();
    ASSERT_TRUE(held);

    tapButton(account, "nameButton");
    transition();
    auto* name = qobject_cast<TRVUserChangeNameViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(ui::user::tap(name->nameTextField()));
    name->nameTextField()->selectAll();
    ui::user::type(name->nameTextField(), QStringLiteral("新昵称"));
    tapButton(name, "rightBarButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("修改昵称成功|"));
    EXPECT_EQ(alertPastThePop(), QStringLiteral("修改昵称成功|"));
    ASSERT_EQ(tabStack(kMemberTab)->topViewController(), account);
    dismissAlert();
    EXPECT_EQ(account->userName(), QStringLiteral("新昵称"));

    // The summary held since the screen opened tells the old name.
    server->releaseHeld();
    // Without this wait the checks below could pass before the old answer had been handled, and
    // prove nothing.
    waitIdle();
    EXPECT_EQ(account->userName(), QStringLiteral("新昵称"));
    // The button's title is checked besides the property, as it is what the member sees.
    EXPECT_EQ(account->nameButton()->title(), TRVLocalizedString("姓名") + QStringLiteral(":新昵称"));
}

TEST_F(AccountEndToEndTest, AMemberChangesNicknamePasswordAndMobile)
{
    ASSERT_NE(logInByPassword(QStringLiteral("13800138000"), QStringLiteral("trelvo1")), nullptr);
    ASSERT_TRUE(awaitNothingPresented());
    TRVMyAccountViewContrller* account = openMyAccount();
    ASSERT_NE(account, nullptr);
    // The number is masked to its first three and last four digits: 13800138000 shows as
    // 138****8000.
    EXPECT_EQ(account->rowTitle(0), QStringLiteral("已绑定手机号138****8000"));
    EXPECT_EQ(account->rowTitle(1), QStringLiteral("修改密码"));
    snap("my-account");

    // The nickname, from the name above the rows.
    tapButton(account, "nameButton");
    transition();
    auto* name = qobject_cast<TRVUserChangeNameViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->nameTextField()->text(), QStringLiteral("示例会员"));
    ASSERT_TRUE(ui::user::tap(name->nameTextField()));
    name->nameTextField()->selectAll();
    ui::user::type(name->nameTextField(), QStringLiteral("新昵称"));
    snap("change-name");
    tapButton(name, "rightBarButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("修改昵称成功|"));
    EXPECT_EQ(alertPastThePop(), QStringLiteral("修改昵称成功|")) << "told until answered, over the account";
    EXPECT_EQ(tabStack(kMemberTab)->topViewController(), account);
    dismissAlert();
    EXPECT_EQ(account->userName(), QStringLiteral("新昵称"));

    // The password: a wrong old one is refused and the form keeps its entries.
    ASSERT_TRUE(ui::user::tap(account->tableview()->cellForRow({0, 1})));
    transition();
    auto* password = qobject_cast<TRVUserChangePWViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(password, nullptr);
    typeInto(password, "m_txfOldPW", QStringLiteral("nottheone"));
    typeInto(password, "m_txfNewPW", QStringLiteral("trelvo3"));
    tapButton(password, "m_btnSubmit");
    EXPECT_EQ(awaitAlert(), QStringLiteral("修改密码失败|原密码错误"));
    dismissAlert();
    EXPECT_EQ(password->newPasswordTextField()->text(), QStringLiteral("trelvo3"));
    // Only the old password is entered again; the second submit uses the new one the refusal left
    // in the form.
    password->oldPasswordTextField()->clear();
    typeInto(password, "m_txfOldPW", QStringLiteral("trelvo1"));
    snap("change-password");
    tapButton(password, "m_btnSubmit");
    EXPECT_EQ(awaitAlert(), QStringLiteral("修改密码成功|"));
    EXPECT_EQ(alertPastThePop(), QStringLiteral("修改密码成功|"));
    EXPECT_EQ(tabStack(kMemberTab)->topViewController(), account);
    dismissAlert();

    // The mobile: "修改" on a bound number opens the change form.
    auto* edit = account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton"));
    // The button is looked up inside the cell of row 0, so another row's button cannot be taken
    // for it.
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ui::user::tap(edit));
    transition();
    auto* change = qobject_cast<TRVUserChangePhoneViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->phoneTextField()->text(), QStringLiteral("138****8000"));
    // The form opens showing the masked number, and the new number is typed in its place.
    typeInto(change, "m_txfBindPhone", QStringLiteral("13700137000"));
    tapButton(change, "m_btnCaptcha");
    EXPECT_EQ(awaitAlert(), QStringLiteral("验证码获取成功|"));
    dismissAlert();
    typeInto(change, "m_txfCaptcha", QStringLiteral("123456"));
    snap("change-phone");
    tapButton(change, "m_btnSubmit");
    EXPECT_EQ(awaitAlert(), QStringLiteral("修改绑手机号码成功|"));
    EXPECT_EQ(alertPastThePop(), QStringLiteral("修改绑手机号码成功|"));
    EXPECT_EQ(tabStack(kMemberTab)->topViewController(), account);
    dismissAlert();
    // The account screen was not reopened: the title shows that it picked up the new number by
    // itself, 13700137000 as 137****7000.
    EXPECT_EQ(account->rowTitle(0), QStringLiteral("已绑定手机号137****7000"));
    snap("my-account-changed");
    // Leaves the account screen, since logOut() opens one of its own.
    tapButton(account, "backBarButton");
    transition();

    logOut();
    ASSERT_NE(logInByPassword(QStringLiteral("13700137000"), QStringLiteral("trelvo3")), nullptr);
    ASSERT_TRUE(awaitNothingPresented()) << "the new number and the new password log in";
}

// A refused change is the form's own answer, told over the form: when the
// member's login ends under it, the form closes and takes the answer with it,
// rather than leave it over the screens of whoever comes next.
TEST_F(AccountEndToEndTest, AFormsRefusalGoesWithTheFormWhenTheLoginEnds)
{
    ASSERT_NE(logInByPassword(QStringLiteral("13800138000"), QStringLiteral("trelvo1")), nullptr);
    ASSERT_TRUE(awaitNothingPresented());
    TRVMyAccountViewContrller* account = openMyAccount();
    ASSERT_NE(account, nullptr);
    tapButton(account, "nameButton");
    transition();
    auto* name = qobject_cast<TRVUserChangeNameViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(name, nullptr);
    // The server drops the connection for this one request, which makes the change fail as a
    // network error whatever name is typed.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("user.modifyNickName=close")));
    ASSERT_TRUE(ui::user::tap(name->nameTextField()));
    ui::user::type(name->nameTextField(), QStringLiteral("改"));
    tapButton(name, "rightBarButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("修改昵称失败|网络异常"));
    // Lets the time pass in which a saved change would have popped the form.
    transition();
    EXPECT_EQ(tabStack(kMemberTab)->topViewController(), name) << "a refusal keeps the form";
    // Exactly one alert, so that the empty list at the end can only mean this one has gone.
    EXPECT_EQ(ui::user::choicesOnScreen().size(), 1);

    // The login ends in the store directly, with the form still on top and its alert unanswered.
    TRVPersistentManager::getInstance().logout();
    transition();
    EXPECT_NE(tabStack(kMemberTab)->topViewController(), name) << "the form closed";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "and its answer with it";
}

TEST_F(AccountEndToEndTest, AMemberWithoutAMobileBindsOne)
{
    // Another member's number is still stored: the login replaces that member
    // and the screen sees an ordinary success.
    TRVLoginViewController* login = openLoginFromTheMessageTab();
    ASSERT_NE(login, nullptr);
    // Written once the login is open and before anything is sent, so that the answer finds another
    // member's data in the store.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    TRVPersistentManager::getInstance().setBindMobile(QStringLiteral("13800138000"));
    typeInto(login, "pwdAccountTextField", QStringLiteral("nophone@example.com"));
    typeInto(login, "pwdPasswordTextField", QStringLiteral("trelvo2"));
    tapButton(login, "pwdLoginButton");
    ASSERT_TRUE(awaitNothingPresented());
    // The stored id must come from the answer, and since this member has no mobile the old number
    // has to be removed, not merely left unwritten.
    EXPECT_EQ(TRVPersistentManager::getInstance().m_userID(), QStringLiteral("100000000"));
    EXPECT_FALSE(TRVPersistentManager::getInstance().bindMobile().has_value()) << "the other member's mobile is gone";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    TRVMyAccountViewContrller* account = openMyAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->rowTitle(0), QStringLiteral("未绑定手机号"));
    auto* edit = account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ui::user::tap(edit));
    transition();
    // On a row without a number the same button opens the binding form, where a bound one opens
    // the change form.
    auto* bind = qobject_cast<TRVUserCreatePhoneViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(bind, nullptr);
    typeInto(bind, "m_txfPhone", QStringLiteral("13600136000"));
    tapButton(bind, "m_btnCaptcha");
    // This form's answer has no title, only a message, hence the leading bar.
    EXPECT_EQ(awaitAlert(), QStringLiteral("|操作成功"));
    dismissAlert();
    typeInto(bind, "m_txfCaptcha", QStringLiteral("123456"));
    snap("bind-phone");
    tapButton(bind, "m_btnSubmit");
    EXPECT_EQ(awaitAlert(), QStringLiteral("获取绑定成功|"));
    EXPECT_EQ(alertPastThePop(), QStringLiteral("获取绑定成功|"));
    EXPECT_EQ(tabStack(kMemberTab)->topViewController(), account);
    dismissAlert();
    EXPECT_EQ(account->rowTitle(0), QStringLiteral("已绑定手机号136****6000"));

    // Code answers go to the screen of their kind: the set-password form hears
    // only the password kind, not a binding code someone else asked for.
    account->setPasswordByCapture();
    // The screen is asked directly here, without a tap on its row, and pushes the set-password
    // form.
    transition();
    auto* setPassword =
        qobject_cast<TRVSetPwdWithoutCaptchaViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(setPassword, nullptr);
    // Type 0 asks for a binding code. The request goes straight to the facade, so no screen in
    // view has asked for it.
    TRVSecretCaptchaInputUIData bindCode;
    bindCode.setUserphone(QStringLiteral("13600136001"));
    bindCode.setMobileRegion(QStringLiteral("CN"));
    bindCode.setOperationType(0);
    facadeNow().getSecretCaptchaWithData(&bindCode);
    ASSERT_TRUE(testing_support::waitUntil([this] {
        testing_support::clock().settle();
        return facade.service.httpQueue().activeOperationCount() == 0 &&
               server->requestLog().last(QStringLiteral("user.sendMobileCaptcha")).has_value();
    }));
    // A little more clock time, in which an alert raised by the answer would come up.
    advance(100);
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "a binding code is not this form's";
    // The counterpart: the form's own request does raise its alert, so the silence before was not
    // that of a form that hears nothing.
    typeInto(setPassword, "mobileTextField", QStringLiteral("13600136000"));
    tapButton(setPassword, "captchaButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("验证码获取成功|"));
    dismissAlert();
}

TEST_F(AccountEndToEndTest, AForgottenPasswordIsResetByPhoneAndByMail)
{
    TRVLoginViewController* login = openLoginFromTheMessageTab();
    ASSERT_NE(login, nullptr);
    tapButton(login, "pwdForgetButton");
    transition();
    auto* reset = topOfPresented<TRVFindPWByPhoneViewController>();
    ASSERT_NE(reset, nullptr);
    // The number's region, from the list the region button opens.
    tapButton(reset, "regionButton");
    ui::TableView* regions = reset->regionPicker()->regionTableView();
    ASSERT_TRUE(regions->isVisible());
    snap("reset-regions");
    // Row 1 is Hong Kong. The button's title shows its name, while the request checked below
    // carries the region as "HK".
    ASSERT_TRUE(ui::user::tap(regions->cellForRow({0, 1})));
    ui::user::settle();
    EXPECT_FALSE(regions->isVisible());
    EXPECT_EQ(reset->regionPicker()->regionButton()->title(), QStringLiteral("香港"));
    typeInto(reset, "m_txfUserPhone", QStringLiteral("13800138000"));
    tapButton(reset, "m_btnCaptcha");
    EXPECT_EQ(awaitAlert(), QStringLiteral("|操作成功"));
    dismissAlert();
    const auto code = server->requestLog().last(QStringLiteral("user.sendMobileCaptcha"));
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->params.value(QStringLiteral("mobileRegion")).toString(), QStringLiteral("HK"));
    typeInto(reset, "m_txfCaptcha", QStringLiteral("123456"));
    typeInto(reset, "m_txfPWNew", QStringLiteral("fresh88"));
    snap("reset-by-phone");
    tapButton(reset, "m_btnSubmit");
    EXPECT_EQ(awaitAlert(), QStringLiteral("|操作成功"));
    dismissAlert();
    transition();
    // The same login object is uncovered again, so it can be used further down without being
    // looked up.
    ASSERT_EQ(topOfPresented<TRVLoginViewController>(), login) << "back to the login";

    tapButton(login, "pwdForgetButton");
    transition();
    // The first reset form has been popped, so the pointer must be taken anew.
    reset = topOfPresented<TRVFindPWByPhoneViewController>();
    ASSERT_NE(reset, nullptr);
    tapButton(reset, "m_btnFPWMail");
    transition();
    auto* byMail = topOfPresented<TRVFindPWByMailViewController>();
    ASSERT_NE(byMail, nullptr);
    typeInto(byMail, "m_txfUserMail", QStringLiteral("member@example.com"));
    snap("reset-by-mail");
    tapButton(byMail, "m_btnSubmit");
    EXPECT_EQ(awaitAlert(), QStringLiteral("|重置密码的邮件已发送，请查收"));
    dismissAlert();
    EXPECT_TRUE(byMail->sendedMailLabel()->isVisible());
    EXPECT_EQ(byMail->sendedMailLabel()->text(),
              QStringLiteral("邮件已发送至：:member@example.com,请你按照邮件中的相关说明进行操作。"));
    snap("reset-by-mail-sent");

    // Not animated, so settling is enough and no transition() is needed. The login is the root of
    // this stack.
    presentedStack()->popToRootViewController(false);
    ui::user::settle();
    // The password is the one set by phone: asking for the mail afterwards has not changed it.
    typeInto(login, "pwdAccountTextField", QStringLiteral("13800138000"));
    typeInto(login, "pwdPasswordTextField", QStringLiteral("fresh88"));
    tapButton(login, "pwdLoginButton");
    ASSERT_TRUE(awaitNothingPresented()) << "the new password logs in";
}

// A member who registered and went straight to the application sets a
// password later from the account screen. With no bound number stored (as
// after a registration whose number the server has not validated), the
// number typed is the one the code goes to and the one the password is set for.
TEST_F(AccountEndToEndTest, AMemberWithoutPasswordSetsOneLaterWithTheTypedNumber)
{
    TRVLoginViewController* login = openLoginFromTheMessageTab();
    ASSERT_NE(login, nullptr);
    tapButton(login, "rightBarButton");
    transition();
    auto* form = topOfPresented<TRVRegisterViewController>();
    ASSERT_NE(form, nullptr);
    typeInto(form, "mobileTextField", QStringLiteral("13500135000"));
    tapButton(form, "captchaButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("验证码获取成功|"));
    dismissAlert();
    typeInto(form, "captchaTextField", QStringLiteral("123456"));
    tapButton(form, "registerButton");
    ASSERT_TRUE(testing_support::waitUntil([this] {
        advance(TRVPageUtility::DelayMs);
        return topOfPresented<TRVRegisterSuccessfullyViewController>() != nullptr;
    }));
    transition();
    // Moves to the member tab under the presented stack, so that ending on the home tab is the
    // button's doing.
    tabs()->setSelectedIndex(kMemberTab);
    tapButton(topOfPresented<TRVRegisterSuccessfullyViewController>(), "gotoButton");
    ASSERT_TRUE(awaitNothingPresented());
    EXPECT_EQ(tabs()->selectedIndex(), TRVRegisterSuccessfullyViewController::HomeTabIndex) << "straight to the home";

    // Removing the key gives the state of a member without a bound number, whatever the
    // registration stored.
    platform::UserDefaults::standard().remove(QStringLiteral("BindMobile"));
    ASSERT_FALSE(TRVPersistentManager::getInstance().bindMobile().value_or(QString()).size());
    TRVMyAccountViewContrller* account = openMyAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->rowTitle(0), QStringLiteral("未绑定手机号"));
    // The same row reads 设置密码 for a member without a password and 修改密码 for one with it, and opens
    // a different form accordingly.
    EXPECT_EQ(account->rowTitle(1), QStringLiteral("设置密码"));
    ASSERT_TRUE(ui::user::tap(account->tableview()->cellForRow({0, 1})));
    transition();
    auto* setPassword =
        qobject_cast<TRVSetPwdWithoutCaptchaViewController*>(tabStack(kMemberTab)->topViewController());
    ASSERT_NE(setPassword, nullptr);
    EXPECT_TRUE(setPassword->mobileTextField()->isEnabled()) << "no stored number: the member types it";
    typeInto(setPassword, "mobileTextField", QStringLiteral("13500135000"));
    tapButton(setPassword, "captchaButton");
    EXPECT_EQ(awaitAlert(), QStringLiteral("验证码获取成功|"));
    dismissAlert();
    // The typed number has to be in the request itself: with nothing stored, an empty one would be
    // the sign that the form had read the store instead.
    const auto code = server->requestLog().last(QStringLiteral("user.sendMobileCaptcha"));
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->params.value(QStringLiteral("mobile")).toString(), QStringLiteral("13500135000"));
    typeInto(setPassword, "captchaTextField", QStringLiteral("123456"));
    typeInto(setPassword, "passwordTextField", QStringLiteral("later7"));
    snap("set-password-later");
    tapButton(setPassword, "confirmButton");
    // A stack of one screen means the account screen was popped together with the form; each poll
    // advances the page delay.
    ASSERT_TRUE(testing_support::waitUntil([this] {
        advance(TRVPageUtility::DelayMs);
        return tabStack(kMemberTab)->viewControllers().size() == 1;
    })) << "back to the member tab";
    EXPECT_TRUE(facadeNow().hasPwd());
    // Checked separately from the code request, since both must carry the number typed by the
    // member.
    const auto reset = server->requestLog().last(QStringLiteral("user.resetRetrievePassword"));
    ASSERT_TRUE(reset.has_value());
    EXPECT_EQ(reset->params.value(QStringLiteral("mobile")).toString(), QStringLiteral("13500135000"));
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "no failure shown";
}

} // namespace
