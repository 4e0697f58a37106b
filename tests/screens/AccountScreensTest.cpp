// The mainland account screens driven as a user drives them, with the
// facade's answers handed to them as the facade broadcasts them.
#include "ScreenTestSupport.h"

#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Mainland/Notification/TRVNotifyLoginViewController.h"

#include "NotificationCenter.h"
#include "overlays/ChoiceView.h"
#include "testing/Snapshot.h"

#include <functional>

namespace {

// Builds the answer the tests hand to a screen's handlers. A null status leaves the status as
// constructed, which the cases use for a failure that came back without one; "0" stands for a
// refusal and "1" for a success. The message is read as UTF-8 because the expected texts are
// Chinese, while the status is plain Latin-1.
TRVOutputUIData answer(const char* status, const char* message)
{
    TRVOutputUIData data;
    if (status)
        data.setStatus(QString::fromLatin1(status));
    data.setMessage(QString::fromUtf8(message));
    return data;
}

// The helpers follow one path: show() puts a screen in the window, typeInto() fills it, and
// alerts(), closeAlerts() and isLoading() read back what the user would see. Tests that need a
// server's answer skip the network by calling the screen's handler themselves, with ownAnswer()
// marking the data first. The window, the facade and the clock come from the base fixture.
class AccountScreensTest : public ScreenTest
{
protected:
    // Wraps the screen in a fresh navigation controller and makes that the window's root, so a
    // second call in the same test replaces the screen shown before. Use the pointer from the
    // latest call. Settling before the return lets the view load, so callers can reach the fields
    // at once.
    template <class S> S* show(S* screen)
    {
        window->setRootViewController(TRVNavigationController::withStandardBar(screen));
        ui::user::settle();
        return screen;
    }
    static void typeInto(ui::TextField* field, const QString& text)
    {
        // The tap comes first so that the field has the focus before the keys arrive. A fatal
        // assertion leaves this helper alone, not the test that called it, which is why tests
        // check the state they need after typing.
        ASSERT_TRUE(ui::user::tap(field));
        ui::user::type(field, text);
    }
    // Gives one "title|message" string for each alert on screen, so title and text are checked in
    // one comparison. An alert without a title starts with the bar, as in "|验证码错误".
    static QStringList alerts()
    {
        QStringList shown;
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            shown << choice->title() + QLatin1Char('|') + choice->message();
        return shown;
    }
    // Presses the first button of the last alert listed until none is left. On an alert with "取消"
    // and "确定" the first may be the one that gives up, so a test that cares which button is
    // pressed must press it itself.
    static void closeAlerts()
    {
        // value(0) gives an empty title when an alert has no buttons, instead of reading past the
        // list. A press that fails ends the helper, since the alert would stay on screen and the
        // loop would not finish.
        while (!ui::user::choicesOnScreen().isEmpty())
            if (!ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitles().value(0)))
                return;
        ui::user::settle();
    }
    // `data` as the answer to a request `screen` has out: a form takes only its own answers.
    static const TRVOutputUIData& ownAnswer(TRVBaseViewController* screen, const TRVOutputUIData& data)
    {
        // The screen holds the ticket and the data carries what hold() returns, so the two match
        // when the handler compares them. The caller's object is stamped, not a copy, and the same
        // reference goes back, so its address can be passed straight to a handler. Stamp again
        // before delivering another answer.
        data.setTicket(screen->answerTickets().hold(TRVAnswerTicket(0xACC7)));
        return data;
    }
    // Every form shows its loading view exactly while a request of its own is out.
    static bool isLoading(TRVBaseViewController* screen)
    {
        // A screen that has not made a loading view counts as not loading, so the null check comes
        // before the visibility.
        return screen->loadingView() && screen->loadingView()->isVisible();
    }
};

TEST_F(AccountScreensTest, TheLoginButtonFollowsEachKeystroke)
{
    auto* login = show(new TRVLoginViewController);
    // The password goes in first, so the account field alone decides the button in the steps that
    // follow: empty is off, "1" is on, empty again is off.
    typeInto(login->pwdPasswordTextField(), QStringLiteral("pw"));
    EXPECT_FALSE(login->pwdLoginButton()->isEnabled());
    typeInto(login->pwdAccountTextField(), QStringLiteral("1"));
    EXPECT_TRUE(login->pwdLoginButton()->isEnabled()) << "the first character enables it at once";
    EXPECT_EQ(login->pwdLoginButton()->layer().backgroundColor, TRVAccountFormViews::kConfirmPink);
    ui::user::pressKey(login->pwdAccountTextField(), Qt::Key_Backspace);
    EXPECT_FALSE(login->pwdLoginButton()->isEnabled()) << "deleting the last character disables it";
    EXPECT_EQ(login->pwdLoginButton()->layer().backgroundColor, TRVAccountFormViews::kLightGrey);
    // The backspace left the account empty, so the field now holds a single blank. The button's
    // rule looks at whether there is text and does not trim it.
    typeInto(login->pwdAccountTextField(), QStringLiteral(" "));
    EXPECT_TRUE(login->pwdLoginButton()->isEnabled()) << "a blank counts as filled";
}

// Every mainland form with a send-code button: the button follows the number
// typed and greys when pressed, keeping "发送验证码" until the first tick; a
// request that fails gives it back at once (what a code sent does is tested
// against the server). The code fields of the forms that limit them take at
// most ten characters.
TEST_F(AccountScreensTest, EverySendCodeButtonFollowsTheNumberAndComesBackAfterAFailure)
{
    // The three controls the shared steps need, taken from forms of different classes whose
    // accessors have different names. The pointers are good until the next case opens its form.
    struct Parts
    {
        ui::TextField* number;
        ui::TextField* code;
        ui::Button* send;
    };
    // A case opens its form through a function, not a ready pointer, because show() replaces the
    // window's root: forms opened ahead of the loop would push one another out.
    struct Case
    {
        const char* name;
        std::function<Parts()> open;
        bool codeLimited;
    };
    const Case cases[] = {
        {"login by code",
         [this] {
             auto* login = show(new TRVLoginViewController);
             // The tap lands on the centre of the second segment, so the control's own event
             // changes the panel. The two visibility checks make sure the code panel has replaced
             // the password panel before its fields are used.
             EXPECT_TRUE(ui::user::tap(login->segmentedControl(),
                                       login->segmentedControl()->segmentRect(1).center()));
             ui::user::settle();
             EXPECT_TRUE(login->loginByCaptchaView()->isVisible());
             EXPECT_FALSE(login->loginByPwdView()->isVisible());
             return Parts{login->captchaAccountTextField(), login->captchaPasswordTextField(),
                          login->captchaButton()};
         },
         false},
        {"registration",
         [this] {
             auto* form = show(new TRVRegisterViewController);
             return Parts{form->mobileTextField(), form->captchaTextField(), form->captchaButton()};
         },
         true},
        {"password without a code",
         [this] {
             auto* form = show(new TRVSetPwdWithoutCaptchaViewController);
             return Parts{form->mobileTextField(), form->captchaTextField(), form->captchaButton()};
         },
         true},
        {"password reset by phone",
         [this] {
             auto* form = show(new TRVFindPWByPhoneViewController);
             return Parts{form->userPhoneTextField(), form->captchaTextField(), form->captchaButton()};
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parts form = c.open();
        EXPECT_FALSE(form.send->isEnabled()) << "no number, no code";
        typeInto(form.number, QStringLiteral("13800138000"));
        // Fatal, because a disabled button would send nothing and the wait for the alert further
        // down would have no failure to find.
        ASSERT_TRUE(form.send->isEnabled());
        EXPECT_EQ(form.send->layer().backgroundColor, TRVAccountFormViews::kCodeBlue);

        // Read before any event is handled: the failure below may come back
        // from the request's thread as soon as the main thread turns again.
        ASSERT_TRUE(ui::user::tap(form.send));
        EXPECT_FALSE(form.send->isEnabled());
        EXPECT_EQ(form.send->layer().backgroundColor, TRVAccountFormViews::kGrey)
            << "grey until the first tick";
        EXPECT_EQ(form.send->title(), QStringLiteral("发送验证码"));
        // No server answers here: the request fails as a lost connection does.
        ASSERT_TRUE(testing_support::waitUntil([] {
            // The failure arrives from another thread, so moving the test clock by a fixed amount
            // would not be enough. The wait settles the clock on each turn and ends once an alert
            // is up.
            testing_support::clock().settle();
            return !ui::user::choicesOnScreen().isEmpty();
        }));
        // section() from field 1 drops the title, so "X|网络异常" is compared as "网络异常" whatever the
        // title is. value(0) yields an empty string, and so a plain mismatch, if the list is
        // empty.
        EXPECT_EQ(alerts().value(0).section(QLatin1Char('|'), 1), QStringLiteral("网络异常"));
        closeAlerts();
        EXPECT_TRUE(form.send->isEnabled()) << "the failure gave the button back";
        // The colour tells the two enabled states apart: kCodeBlue before the first press,
        // kCodeAgainBlue once a request has been tried and failed.
        EXPECT_EQ(form.send->layer().backgroundColor, TRVAccountFormViews::kCodeAgainBlue);
        // One second is long enough for a countdown to show its first tick, so an unchanged title
        // proves that the failed request left none running.
        advance(1000);
        EXPECT_EQ(form.send->title(), QStringLiteral("发送验证码")) << "no tick comes";

        // Eleven characters, one over the limit: a limited field ends with the first ten, while
        // the login form's code field keeps all eleven.
        typeInto(form.code, QStringLiteral("12345678901"));
        EXPECT_EQ(form.code->text().size(), c.codeLimited ? 10 : 11);
    }
}

TEST_F(AccountScreensTest, EmptyLoginFieldsAreToldBeforeAnyRequest)
{
    // The press is a pointer to the button's handler, called directly. A tap would not do for the
    // password button, which is disabled while one of its fields is empty, so its alerts could not
    // be reached that way.
    struct Case
    {
        const char* name;
        int segment;
        QString account, secret;
        void (TRVLoginViewController::*press)();
        QString alert;
    };
    // The segment also decides which pair of fields gets the texts. In the last case "a" and "b"
    // go to the code panel and leave the password panel empty, so an empty alert list shows that
    // the handler returned before checking its own fields.
    const Case cases[] = {
        {"password, no account", 0, "", "pw", &TRVLoginViewController::loginByPwdButtonTouchDown, "消息|手机号/邮箱必填"},
        {"password, no password", 0, "a", "", &TRVLoginViewController::loginByPwdButtonTouchDown, "消息|密码必填"},
        {"code, no number", 1, "", "1", &TRVLoginViewController::loginByCaptchaButtonTouchDown, "消息|手机号必填"},
        {"code, no code", 1, "1", "", &TRVLoginViewController::loginByCaptchaButtonTouchDown, "消息|验证码必填"},
        {"send code, no number", 1, "", "", &TRVLoginViewController::captchaButtonTouchDown, "消息|手机号必填"},
        {"a password press under the code panel does nothing", 1, "a", "b",
         &TRVLoginViewController::loginByPwdButtonTouchDown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* login = show(new TRVLoginViewController);
        // Setting the index in code is followed by an explicit call of the change handler, so the
        // screen has taken up the new segment before the fields are filled and the press is made.
        login->segmentedControl()->setSelectedIndex(c.segment);
        login->segmentedControlValueChanged();
        (c.segment == 0 ? login->pwdAccountTextField() : login->captchaAccountTextField())->setText(c.account);
        (c.segment == 0 ? login->pwdPasswordTextField() : login->captchaPasswordTextField())->setText(c.secret);
        (login->*c.press)();
        // Joining gives "" for no alert and "a|b;c|d" for two, so one comparison checks both the
        // text and that no second alert came with it.
        EXPECT_EQ(alerts().join(QLatin1Char(';')), c.alert);
        EXPECT_FALSE(isLoading(login)) << "nothing sent";
        closeAlerts();
    }
}

TEST_F(AccountScreensTest, OnlyAPasswordLoginForTheDiscoverTabPostsTheSuccess)
{
    struct Case
    {
        const char* name;
        // An empty optional means setModelStr() is not called at all, which is a different case
        // from setting some other text such as "1".
        std::optional<QString> model;
        bool byCode;
        int posts;
    };
    const Case cases[] = {
        {"discover, password", QStringLiteral("2"), false, 1},
        {"no model, password", std::nullopt, false, 0},
        {"model 1, password", QStringLiteral("1"), false, 0},
        {"discover, SMS code", QStringLiteral("2"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int posts = 0;
        // The counter and its receiver are made anew for the case, before the screen exists, so
        // the count starts at zero and covers whatever the screen posts while it handles the
        // answer.
        QObject receiver;
        platform::NotificationCenter::defaultCenter().addObserver(&receiver, TRVNotificationNames::LoginSuccess,
                                                                  [&posts](const platform::Notification&) { ++posts; });
        auto* login = show(new TRVLoginViewController);
        if (c.model)
            login->setModelStr(*c.model);
        const TRVOutputUIData ok = answer("1", "");
        if (c.byCode)
            login->TRVDataController_LoginByCaptchaDidFinished(&ownAnswer(login, ok));
        else
            login->TRVDataController_LoginDidFinished(&ownAnswer(login, ok));
        // Read right after the handler returns, with no settling in between: the notification has
        // to go out during the handler itself.
        EXPECT_EQ(posts, c.posts);
        // Runs whatever the login put off for up to half a second while this case's screen and
        // counter still exist, before the next case replaces the screen.
        advance(500);
    }
}

TEST_F(AccountScreensTest, ARefusedLoginShowsTheServersWordAndKeepsTheEntries)
{
    auto* login = show(new TRVLoginViewController);
    typeInto(login->pwdAccountTextField(), QStringLiteral("13800138000"));
    typeInto(login->pwdPasswordTextField(), QStringLiteral("bad"));
    // Two refusals are given to the same screen in turn: one with status "0" and one without a
    // status. Both must lead to the same title with the message passed through, and the second
    // also shows that the first left the screen able to take another answer.
    for (const auto& [data, alert] : {std::pair{answer("0", "用户名或密码错误"), "登陆失败|用户名或密码错误"},
                                      {answer(nullptr, "网络异常"), "登陆失败|网络异常"}}) {
        login->TRVDataController_LoginDidFinished(&ownAnswer(login, data));
        EXPECT_EQ(alerts(), QStringList{QString::fromUtf8(alert)});
        closeAlerts();
        // The entries are compared after the alert is closed, so clearing them on closing would be
        // caught as well as clearing them on the answer.
        EXPECT_EQ(login->pwdAccountTextField()->text(), QStringLiteral("13800138000"));
        EXPECT_EQ(login->pwdPasswordTextField()->text(), QStringLiteral("bad"));
        EXPECT_EQ(window->rootViewController()->view()->isVisible(), true);
    }
}

TEST_F(AccountScreensTest, CodeFieldsTakeAtMostTenCharacters)
{
    auto* form = show(new TRVRegisterViewController);
    typeInto(form->captchaTextField(), QStringLiteral("1234567890"));
    // Typed without a new tap, so the eleventh character arrives at the end of a full field. It
    // must be dropped, not take the place of the tenth.
    ui::user::type(form->captchaTextField(), QStringLiteral("1"));
    EXPECT_EQ(form->captchaTextField()->text(), QStringLiteral("1234567890"));
    // With the code field full, three digits are enough to enable the button: the form asks for
    // some text here, not for a number of the right length.
    typeInto(form->mobileTextField(), QStringLiteral("139"));
    EXPECT_TRUE(form->registerButton()->isEnabled());
    // The clear button empties the field without a key press, so this covers a separate way for
    // the text to change, and both buttons have to follow it too.
    EXPECT_TRUE(ui::user::tap(form->mobileTextField()->clearButton()));
    ui::user::settle();
    EXPECT_EQ(form->mobileTextField()->text(), QString());
    EXPECT_FALSE(form->registerButton()->isEnabled()) << "clearing disables both buttons";
    EXPECT_FALSE(form->captchaButton()->isEnabled());
}

TEST_F(AccountScreensTest, TheAccountFormBaseChecks)
{
    auto* base = show(new TRVUserInfoViewController);
    struct Case
    {
        const char* name;
        QString user, password;
        bool ok;
        QString alert;
    };
    // The user name is checked before the password and the first failure ends the check, so two
    // empty fields give one alert about the name. Blanks are not trimmed and count as text.
    const Case cases[] = {
        {"both empty: one alert", "", "", false, "输入错误|用户名为空"},
        {"no password", "u", "", false, "输入错误|密码不能为空"},
        {"blanks pass", " ", " ", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base->checkUserNameAndPW(c.user, c.password), c.ok);
        EXPECT_EQ(alerts().join(QLatin1Char(';')), c.alert);
        closeAlerts();
    }
    // Even a null string passes, so a caller must not rely on this check to catch a missing
    // number.
    EXPECT_TRUE(TRVUserInfoViewController::checkPhone(QString()));
    EXPECT_TRUE(facade.facade.isObserver(base)) << "a listener once its view is loaded";
}

TEST_F(AccountScreensTest, ThePhoneRowNeverShowsAStrayValue)
{
    struct Case
    {
        const char* name;
        QString name_, phone;
        bool bound;
        QString row;
    };
    // The row shows a number if the bound flag is set and a phone is there; either one alone gives
    // the unbound text. The number keeps its first three and last four digits, so 13800138000
    // becomes 138****8000.
    const Case cases[] = {
        {"the opener gives nothing", "", "", false, "未绑定手机号"},
        {"a name but no phone", "会员", "", true, "未绑定手机号"},
        {"a bound number", "会员", "13800138000", true, "已绑定手机号138****8000"},
        {"a number not bound", "会员", "13800138000", false, "未绑定手机号"},
    };
    // The account screen has no rows while nobody is logged in, so a user ID must be set before a
    // row title can be read.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* account = new TRVMyAccountViewContrller;
        // The opener's values are set before show(), because showing loads the view that builds
        // the rows from them.
        account->setUserName(c.name_);
        account->setUserPhone(c.phone);
        account->setIsMobileIsValidation(c.bound);
        show(account);
        EXPECT_EQ(account->rowTitle(0), c.row);
        EXPECT_NE(account->rowTitle(0), QStringLiteral("1"));
    }
}

TEST_F(AccountScreensTest, ThePasswordRowFollowsHasPwdAndNobodyLoggedInShowsNoRow)
{
    // Shown before a user ID is set. The rows are gone, yet the logout button stays visible.
    auto* nobody = show(new TRVMyAccountViewContrller);
    EXPECT_TRUE(nobody->cellConfig().isEmpty());
    EXPECT_TRUE(nobody->loginOutButton()->isVisible());

    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    for (const auto& [hasPwd, title] : {std::pair{true, "修改密码"}, {false, "设置密码"}}) {
        // The flag is set on the facade before the screen is made, and a new screen is made for
        // each value, so the title does not depend on a screen refreshing itself.
        facade.facade.setHasPwd(hasPwd);
        auto* account = show(new TRVMyAccountViewContrller);
        EXPECT_EQ(account->rowTitle(1), QString::fromUtf8(title));
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() +
                                                      QStringLiteral("/account-rows-%1.png").arg(hasPwd)));
    }
}

TEST_F(AccountScreensTest, TheChangePhoneFormNamesWhatIsMissingAndACodeOfAnotherLength)
{
    auto* change = new TRVUserChangePhoneViewController;
    // Set before show(), so that the form opens with the old number already filled in and masked.
    change->setUserOldPhone(QStringLiteral("13800138000"));
    show(change);
    EXPECT_EQ(change->phoneTextField()->text(), QStringLiteral("138****8000"));
    change->phoneTextField()->clear();
    change->pressSubmit();
    // One alert lists what is missing, joined by commas in a fixed order: new number, code, old
    // number. Clearing the masked old number first is what puts the third name in the list.
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("消息|新手机号,验证码,旧手机号必填")});
    closeAlerts();
    typeInto(change->phoneTextField(), QStringLiteral("13800138000"));
    typeInto(change->bindPhoneTextField(), QStringLiteral("13700137000"));
    // Five and seven characters, one to each side of six. Both must be refused by the form itself
    // before a request is made.
    for (const char* code : {"12345", "1234567"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(ui::user::tap(change->captchaTextField()));
        // The field still holds the code of the round before, and typing adds to it. Selecting the
        // text and deleting it makes the second round start empty, so that the field reads
        // "1234567" and not both codes together.
        change->captchaTextField()->selectAll();
        ui::user::pressKey(change->captchaTextField(), Qt::Key_Backspace);
        ui::user::type(change->captchaTextField(), QString::fromLatin1(code));
        // Shows that the field took the whole code, the seven-character one included, so the
        // refusal below comes from the check on submit and not from a cut text.
        ASSERT_EQ(change->captchaTextField()->text(), QString::fromLatin1(code));
        ASSERT_TRUE(ui::user::tap(change->submitButton()));
        EXPECT_EQ(alerts(), QStringList{QStringLiteral("输入错误|请重新输入验证码")}) << "the user is told";
        EXPECT_FALSE(isLoading(change)) << "and nothing is sent";
        closeAlerts();
    }
}

TEST_F(AccountScreensTest, AFailedPasswordResetLeavesTheConfirmButtonReadyToSendAgain)
{
    // fill() opens the form, enters what it needs and returns the form with its confirm button, so
    // the steps below serve two classes that share just their base.
    struct Case
    {
        const char* name;
        std::function<std::pair<TRVBaseViewController*, ui::Button*>()> fill;
    };
    const Case cases[] = {
        {"the first password after registration",
         [this] {
             auto* form = new TRVSetPwdViewController;
             // This form has no number or code to type: the opener hands them over, and they must
             // be in place before the view is shown.
             form->setMobile(QStringLiteral("13800138000"));
             form->setCaptcha(QStringLiteral("123456"));
             show(form);
             typeInto(form->passwordTextField(), QStringLiteral("trelvo2"));
             return std::pair<TRVBaseViewController*, ui::Button*>{form, form->confirmButton()};
         }},
        {"a new password by SMS code",
         [this] {
             auto* form = show(new TRVSetPwdWithoutCaptchaViewController);
             typeInto(form->mobileTextField(), QStringLiteral("13800138000"));
             typeInto(form->captchaTextField(), QStringLiteral("123456"));
             typeInto(form->passwordTextField(), QStringLiteral("trelvo2"));
             return std::pair<TRVBaseViewController*, ui::Button*>{form, form->confirmButton()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [form, confirm] = c.fill();
        ASSERT_TRUE(confirm->isEnabled());
        ASSERT_TRUE(ui::user::tap(confirm));
        EXPECT_FALSE(confirm->isEnabled()) << "grey while the reset is out";
        // No server answers here: the reset fails as a lost connection does.
        ASSERT_TRUE(testing_support::waitUntil([] {
            // The reset fails on another thread, so the clock is settled again and again until the
            // alert is up.
            testing_support::clock().settle();
            return !ui::user::choicesOnScreen().isEmpty();
        }));
        closeAlerts();
        EXPECT_FALSE(isLoading(form));
        // The texts are untouched since the press, so the button must come back through the
        // failure itself, not through a change in a field.
        EXPECT_TRUE(confirm->isEnabled()) << "no field needs an edit to try again";
        EXPECT_EQ(confirm->layer().backgroundColor, TRVAccountFormViews::kConfirmPink);
    }
}

TEST_F(AccountScreensTest, TheChangePasswordFormNamesEmptyFieldsAndTogglesOnlyTheNewOne)
{
    auto* form = show(new TRVUserChangePWViewController);
    form->pressChangePW();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("消息|旧密码,新密码必填")});
    closeAlerts();
    // With one field filled the alert must drop that name and its comma, which shows the list is
    // put together from the fields that are empty.
    form->oldPasswordTextField()->setText(QStringLiteral("a"));
    form->pressChangePW();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("消息|新密码必填")});
    closeAlerts();
    EXPECT_TRUE(form->newPasswordTextField()->isSecureTextEntry());
    ASSERT_TRUE(ui::user::tap(form->pwVisibleButton()));
    EXPECT_FALSE(form->newPasswordTextField()->isSecureTextEntry());
    EXPECT_TRUE(form->oldPasswordTextField()->isSecureTextEntry());
}

TEST_F(AccountScreensTest, TheMailResetHidesThePhoneWayOutsideTheMainlandAndTaiwan)
{
    // Codes 0 and 1 keep the phone button and 2 to 4 lose it. The code is set before the screen is
    // made, so the screen sees it from the start.
    for (const auto& [country, shown] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}, {4, false}}) {
        TRVPersistentManager::getInstance().setM_countryCode(country);
        auto* byMail = show(new TRVFindPWByMailViewController);
        EXPECT_EQ(byMail->findByPhoneButton()->isVisible(), shown) << country;
    }
}

// After a refused reset "确定" stays for another try with the entries kept and
// "取消" gives up; after a success the only button leaves.
TEST_F(AccountScreensTest, TheResetAnswerAlertDecidesWhetherTheFormStays)
{
    // The buttons tell the cases apart: a success offers just "确定", and the same title that keeps
    // the form after a refusal closes it here.
    struct Case
    {
        const char* name;
        const char* status;
        QStringList buttons;
        QString press;
        bool stays;
    };
    const Case cases[] = {
        {"refused, try again", "0", {"取消", "确定"}, "确定", true},
        {"refused, give up", "0", {"取消", "确定"}, "取消", false},
        {"a failure without status, give up", nullptr, {"取消", "确定"}, "取消", false},
        {"reset", "1", {"确定"}, "确定", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain screen lies under the form, so that leaving has somewhere to go back to and the
        // top of the stack tells whether the form is still there.
        auto* below = show(new TRVBaseViewController);
        auto* reset = new TRVFindPWByPhoneViewController;
        TRVPageUtility::pushViewController(reset, below, false);
        ui::user::settle();
        typeInto(reset->userPhoneTextField(), QStringLiteral("13800138000"));
        const TRVOutputUIData data = answer(c.status, "验证码错误");
        reset->TRVDataController_ResetPasswordByPhoneDidFinished(&ownAnswer(reset, data));
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->buttonTitles(), c.buttons);
        EXPECT_EQ(alerts().first(), QStringLiteral("|验证码错误"));
        EXPECT_TRUE(ui::user::pressChoiceButton(c.press));
        // Leaving happens after a delay, so the wait runs a second past it. Checked sooner, a form
        // about to leave would look like one that stays.
        advance(TRVPageUtility::DelayMs + 1000);
        // Compares addresses without using the form, which may be gone by now; its fields are read
        // just in the case where it stays.
        EXPECT_EQ(below->navigationController()->topViewController() == reset, c.stays);
        if (c.stays) {
            EXPECT_EQ(reset->userPhoneTextField()->text(), QStringLiteral("13800138000"));
        }
    }
}

TEST_F(AccountScreensTest, TheMessageTabInvitationAsksForTheLoginEachTime)
{
    int asks = 0;
    QObject receiver;
    platform::NotificationCenter::defaultCenter().addObserver(
        &receiver, TRVNotificationNames::LoginViewControllerTransfer, [&asks](const platform::Notification& n) {
            // The observer checks that the notification carries no object, so the receiver gets no
            // model text from this screen.
            EXPECT_FALSE(n.object.isValid()) << "no model text";
            ++asks;
        });
    auto* invitation = show(new TRVNotifyLoginViewController);
    EXPECT_EQ(invitation->noteLabel()->text(), QStringLiteral("您还未登录，赶紧登录吧！"));
    EXPECT_TRUE(ui::user::tap(invitation->loginButton()));
    // The second tap follows with no reset in between: the button must stay usable after the
    // first, and two taps must give two notifications.
    EXPECT_TRUE(ui::user::tap(invitation->loginButton()));
    ui::user::settle();
    EXPECT_EQ(asks, 2);
}

} // namespace
