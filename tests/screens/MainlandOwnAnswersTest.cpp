// Two mainland screens of one kind open at once, the first one's request held
// back at the stand-in server: the second's answer comes first and the first
// screen does not move; then its own answer comes and it does.
#include "MemberServerTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"
#include "UI/Mainland/Explorer/TRVSignInViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "UI/Mainland/Notification/CouponDetail/TRVMerchantCouponDetailViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"

#include "controls/SegmentedControl.h"
#include "table/TableView.h"
#include "text/TextView.h"

#include <functional>

namespace {

using Screen = TRVBaseViewController;

struct OwnAnswerCase
{
    // GoogleTest makes this the last part of the test's name through ownAnswerCaseName. It must be
    // unique within its table and hold only letters, digits and underscores.
    const char* name;
    const char* method; // the server method whose reply the first screen waits for
    // Called twice in each test, once for each screen, so it must return a new screen every time.
    std::function<Screen*()> make;
    // What a person does on the shown screen to send the request (nothing where showing it asks).
    std::function<void(Screen*)> ask;
    // Whether the screen still waits for its answer.
    std::function<bool(Screen*)> waiting;
    // Whether an answer has come to the second screen; by default, that it no longer waits.
    std::function<bool(Screen*)> answered = nullptr;
    // The second screen's answer stores another member (nobody, after a logout): what the
    // first asked for the member who left is then no longer awaited, and nothing is told of it.
    bool changesTheMember = false;
};

// The function returned creates a new S at each call and hands it over as a plain Screen pointer.
// It captures nothing, so it can be kept in the tables for the whole run.
template <class S> std::function<Screen*()> madeBy()
{
    return [] { return new S; };
}

void typeIntoField(ui::TextField* field, const QString& text)
{
    // A failed assertion leaves only this helper, and the steps after it in the calling function
    // still run. The test wraps the whole ask in ASSERT_NO_FATAL_FAILURE, which stops it after
    // such a failure.
    ASSERT_TRUE(ui::user::tap(field));
    ui::user::type(field, text);
}

void tapOnWidget(QWidget* widget) { ASSERT_TRUE(ui::user::tap(widget)); }

// The formWaits view a form shows exactly while its own request is out.
bool formWaits(Screen* screen)
{
    // Visibility is asked relative to the screen's own view, not to the window. The first screen
    // therefore still counts as waiting while the second one covers it. A screen without a loading
    // view, or whose loading view lies outside its own view, does not wait.
    const QWidget* cover = screen->loadingView();
    return cover && screen->view()->isAncestorOf(cover) && cover->isVisibleTo(screen->view());
}

// A form's fields typed in, then its button tapped.
template <class S> std::function<void(Screen*)> typeThenTap(std::function<QList<ui::TextField*>(S*)> fields,
                                                            std::function<QWidget*(S*)> button)
{
    // Both functions are captured by value, because the returned one is stored in a table and runs
    // long after this call. Every field gets the same text, passwords and codes included, so a
    // form that needs differing values has an ask of its own. The cast back to S relies on the
    // case's make creating that same class.
    return [fields, button](Screen* screen) {
        auto* form = qobject_cast<S*>(screen);
        for (ui::TextField* field : fields(form))
            typeIntoField(field, QStringLiteral("13800138000"));
        tapOnWidget(button(form));
    };
}

// The phone change of the seeded member, whose bound number the account screen hands over.
Screen* changePhoneForm()
{
    auto* form = new TRVUserChangePhoneViewController;
    // The form is given its old number here because no account screen opens it in these tests.
    form->setUserOldPhone(QStringLiteral("13800138000"));
    return form;
}

// In each row the method must be the one that the row's ask sends, or no reply is held and the
// test stops before the second screen. Several rows share a screen class and differ in the button
// tapped, as the request for a code and the form's submission are separate requests.
const OwnAnswerCase kAccountForms[] = {
    {"password_login", "user.userLogin", madeBy<TRVLoginViewController>(),
     typeThenTap<TRVLoginViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->pwdAccountTextField(), s->pwdPasswordTextField()}; },
         [](auto* s) { return s->pwdLoginButton(); }),
     formWaits},
    {"login_code", "user.sendPublicCaptcha", madeBy<TRVLoginViewController>(),
     [](Screen* screen) {
         auto* login = qobject_cast<TRVLoginViewController*>(screen);
         // The captcha fields are used only after the segment at index 1 has been chosen, as a
         // person would reach them.
         ASSERT_TRUE(ui::user::tap(login->segmentedControl(), login->segmentedControl()->segmentRect(1).center()));
         typeIntoField(login->captchaAccountTextField(), QStringLiteral("13800138000"));
         tapOnWidget(login->captchaButton());
     },
     formWaits},
    {"code_login", "user.noPasswordLogin", madeBy<TRVLoginViewController>(),
     [](Screen* screen) {
         auto* login = qobject_cast<TRVLoginViewController*>(screen);
         ASSERT_TRUE(ui::user::tap(login->segmentedControl(), login->segmentedControl()->segmentRect(1).center()));
         typeIntoField(login->captchaAccountTextField(), QStringLiteral("13800138000"));
         // The code is typed without asking for one first. The login is then the only request this
         // ask makes on purpose, and the held method is the login's.
         typeIntoField(login->captchaPasswordTextField(), QStringLiteral("123456"));
         tapOnWidget(login->captchaLoginButton());
     },
     formWaits},
    {"registration_code", "user.sendPublicCaptcha", madeBy<TRVRegisterViewController>(),
     typeThenTap<TRVRegisterViewController>([](auto* s) { return QList<ui::TextField*>{s->mobileTextField()}; },
                                            [](auto* s) { return s->captchaButton(); }),
     formWaits},
    {"registration", "user.noPasswordRegister", madeBy<TRVRegisterViewController>(),
     typeThenTap<TRVRegisterViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->mobileTextField(), s->captchaTextField()}; },
         [](auto* s) { return s->registerButton(); }),
     formWaits},
    {"reset_by_phone_code", "user.sendMobileCaptcha", madeBy<TRVFindPWByPhoneViewController>(),
     typeThenTap<TRVFindPWByPhoneViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->userPhoneTextField()}; },
         [](auto* s) { return s->captchaButton(); }),
     formWaits},
    {"reset_by_phone", "user.resetRetrievePassword", madeBy<TRVFindPWByPhoneViewController>(),
     typeThenTap<TRVFindPWByPhoneViewController>(
         [](auto* s) {
             // All three fields are filled, since this row is about the submission; the row before
             // it stops at the code request and fills the phone alone.
             return QList<ui::TextField*>{s->userPhoneTextField(), s->captchaTextField(), s->newPasswordTextField()};
         },
         [](auto* s) { return s->submitButton(); }),
     formWaits},
    {"reset_by_mail", "user.resetMailPassword", madeBy<TRVFindPWByMailViewController>(),
     typeThenTap<TRVFindPWByMailViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->userMailTextField()}; },
         [](auto* s) { return s->submitButton(); }),
     formWaits},
    {"set_password_after_registration", "user.resetRetrievePassword",
     [] {
         // The mobile and the code are set directly on the form, so only the password remains to
         // be typed by typeThenTap.
         auto* form = new TRVSetPwdViewController;
         form->setMobile(QStringLiteral("13800138000"));
         form->setCaptcha(QStringLiteral("123456"));
         return form;
     },
     typeThenTap<TRVSetPwdViewController>([](auto* s) { return QList<ui::TextField*>{s->passwordTextField()}; },
                                          [](auto* s) { return s->confirmButton(); }),
     formWaits},
    {"set_password_code", "user.sendMobileCaptcha", madeBy<TRVSetPwdWithoutCaptchaViewController>(),
     typeThenTap<TRVSetPwdWithoutCaptchaViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->mobileTextField()}; },
         [](auto* s) { return s->captchaButton(); }),
     formWaits},
    {"set_password", "user.resetRetrievePassword", madeBy<TRVSetPwdWithoutCaptchaViewController>(),
     typeThenTap<TRVSetPwdWithoutCaptchaViewController>(
         [](auto* s) {
             return QList<ui::TextField*>{s->mobileTextField(), s->captchaTextField(), s->passwordTextField()};
         },
         [](auto* s) { return s->confirmButton(); }),
     formWaits},
    {"change_name", "user.modifyNickName", madeBy<TRVUserChangeNameViewController>(),
     [](Screen* screen) {
         // This ask needs the form to be on a navigation controller already, as the save button is
         // looked for in that controller's view. The test shows or pushes the screen before it
         // calls ask.
         auto* form = qobject_cast<TRVUserChangeNameViewController*>(screen);
         typeIntoField(form->nameTextField(), QStringLiteral("澜迅"));
         // The save button sits on the bar; the form's save is what it runs.
         QWidget* save = nullptr;
         // The search covers the controller's whole view and may find bar buttons of other screens
         // by the same name. Hidden ones are passed over, and of several visible ones the last
         // found is tapped.
         for (auto* button : form->navigationController()->view()->findChildren<ui::Button*>(
                  QStringLiteral("rightBarButton")))
             if (button->isVisible())
                 save = button;
         ASSERT_NE(save, nullptr);
         tapOnWidget(save);
     },
     formWaits},
    {"bind_phone", "user.qubixValidModifyMobile", madeBy<TRVUserCreatePhoneViewController>(),
     typeThenTap<TRVUserCreatePhoneViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->phoneTextField(), s->captchaTextField()}; },
         [](auto* s) { return s->submitButton(); }),
     formWaits},
    {"bind_phone_code", "user.sendMobileCaptcha", madeBy<TRVUserCreatePhoneViewController>(),
     typeThenTap<TRVUserCreatePhoneViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->phoneTextField()}; },
         [](auto* s) { return s->captchaButton(); }),
     formWaits},
    {"change_phone_code", "user.sendMobileCaptcha", changePhoneForm,
     typeThenTap<TRVUserChangePhoneViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->bindPhoneTextField()}; },
         [](auto* s) { return s->captchaButton(); }),
     formWaits},
    {"change_phone", "user.qubixValidModifyMobile", changePhoneForm,
     [](Screen* screen) {
         auto* form = qobject_cast<TRVUserChangePhoneViewController*>(screen);
         // The new number differs from the 13800138000 that changePhoneForm sets as the old one.
         // typeThenTap would type that same number again, so this row types its fields itself.
         typeIntoField(form->bindPhoneTextField(), QStringLiteral("13900139000"));
         typeIntoField(form->captchaTextField(), QStringLiteral("123456"));
         tapOnWidget(form->submitButton());
     },
     formWaits},
    {"change_password", "user.updatePassword", madeBy<TRVUserChangePWViewController>(),
     typeThenTap<TRVUserChangePWViewController>(
         [](auto* s) { return QList<ui::TextField*>{s->oldPasswordTextField(), s->newPasswordTextField()}; },
         [](auto* s) { return s->submitButton(); }),
     formWaits},
    {"logout", "user.userLogout", madeBy<TRVMyAccountViewContrller>(),
     [](Screen* screen) { tapOnWidget(qobject_cast<TRVMyAccountViewContrller*>(screen)->loginOutButton()); }, formWaits,
     nullptr, true},
};

// Most of these screens are judged by what they show or report, not by formWaits. Where ask is
// nullptr, showing the screen sends the request, so the reply has to be held before the screen
// appears.
const OwnAnswerCase kMemberScreens[] = {
    {"version_check", "mobile.checkVersion", madeBy<TRVSetupViewController>(),
     [](Screen* screen) { tapOnWidget(qobject_cast<TRVSetupViewController*>(screen)->settingItemTV()->cellForRow({1, 2})); },
     [](Screen* screen) { return !qobject_cast<TRVSetupViewController*>(screen)->isCanCheck(); }},
    {"feedback", "advice", madeBy<TRVSuggestViewController>(),
     [](Screen* screen) {
         auto* form = qobject_cast<TRVSuggestViewController*>(screen);
         ASSERT_TRUE(ui::user::tap(form->suggestTV()));
         ui::user::type(form->suggestTV(), QStringLiteral("快递员很准时"));
         tapOnWidget(form->submitButton());
     },
     formWaits},
    {"member_summary", "user.getMyInfo", madeBy<TRVMyLanxViewController>(), nullptr,
     [](Screen* screen) {
         // The screen's own loading flag is read, so the wait ends with the summary's request and
         // not with some other text arriving.
         return qobject_cast<TRVMyLanxViewController*>(screen)->isLoadingSummary();
     }},
    // Opened without a name, the account screen shows the member's once its own summary came.
    {"account_summary", "user.getMyInfo", madeBy<TRVMyAccountViewContrller>(), nullptr,
     [](Screen* screen) { return qobject_cast<TRVMyAccountViewContrller*>(screen)->userName().isEmpty(); }},
    {"coupon_usage", "coupon.couponUseDetail", madeBy<TRVMyLanxViewController>(), nullptr,
     [](Screen* screen) {
         // A discount of "0" is taken as no answer yet. The case therefore needs a member whose
         // coupon count at the server is something else, or the wait would never be seen to end.
         return qobject_cast<TRVMyLanxViewController*>(screen)->userInfomation().discount == QStringLiteral("0");
     }},
    {"check_in_status", "user.getsignInStatus", madeBy<TRVSignInViewController>(), nullptr,
     [](Screen* screen) {
         // The label's three dots stand for the points until the status comes; any other text ends
         // the wait.
         return qobject_cast<TRVSignInViewController*>(screen)->integralLbl()->text() == QStringLiteral("...");
     }},
    {"check_in", "user.signIn", madeBy<TRVSignInViewController>(),
     [](Screen* screen) { tapOnWidget(qobject_cast<TRVSignInViewController*>(screen)->signInBtn()); },
     [](Screen* screen) { return qobject_cast<TRVSignInViewController*>(screen)->goldIV()->isHidden(); },
     // The first one checked in today: the second is told so and shows no gold.
     [](Screen*) { return !ui::user::choicesOnScreen().isEmpty(); }},
    {"discover_check_in_tile", "user.getsignInStatus", madeBy<TRVExplorerViewController>(), nullptr,
     [](Screen* screen) { return qobject_cast<TRVExplorerViewController*>(screen)->itemDesArray().value(1).isEmpty(); }},
    {"merchant_coupons", "coupons.myCoupons", madeBy<TRVMerchantCouponDetailViewController>(), nullptr, formWaits},
};

class MainlandOwnAnswersTest : public MemberServerTest, public testing::WithParamInterface<OwnAnswerCase>
{
protected:
    void closeAlerts()
    {
        // The last alert in the list goes first, by its first button, until none is left. If a
        // press fails the helper returns at once, as the loop would otherwise try the same alert
        // for ever.
        while (!ui::user::choicesOnScreen().isEmpty())
            if (!ui::user::pressChoiceButton(ui::user::choicesOnScreen().last()->buttonTitles().value(0)))
                return;
        ui::user::settle();
    }
};

// Both screens come from the same case and send the same method, so an answer announced to every
// listener, and not just to the screen that asked, would show up on the first screen. The first
// reply is held at the server, the second is let through, and the first screen is checked before
// and after its own reply is released.
TEST_P(MainlandOwnAnswersTest, AnotherScreensAnswerLeavesTheFirstWaitingUntilItsOwn)
{
    const OwnAnswerCase& c = GetParam();
    const QString method = QString::fromLatin1(c.method);
    // The hold is set before the first screen is shown, because some cases send their request on
    // being shown. For the first row the text is "user.userLogin=hold".
    ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=hold")));
    Screen* first = show(c.make());
    if (c.ask) {
        ASSERT_NO_FATAL_FAILURE(c.ask(first));
    }
    // Waiting for the held reply proves that the request has reached the server. Clearing the
    // faults sooner could let the first reply pass and leave nothing to release later.
    ASSERT_TRUE(until([&] { return server->heldReplies() == 1; }));
    // The wait must be seen to be true here; without that, finding it ended later would prove
    // nothing.
    ASSERT_TRUE(c.waiting(first));
    // New requests are answered from here on, so the second screen gets its reply, while the one
    // already held stays back until releaseHeld.
    server->faults().clearAll();

    Screen* second = c.make();
    navigation->pushViewController(second, false);
    // The time of a screen change is let pass before the second screen is tapped or typed into.
    advance(ui::Window::TransitionMs);
    if (c.ask) {
        ASSERT_NO_FATAL_FAILURE(c.ask(second));
    }
    // A case may say in its own way that the second answer has come. The check-in needs this,
    // because its second screen is refused and its gold stays hidden, so the usual test would
    // never be met.
    ASSERT_TRUE(until([&] { return c.answered ? c.answered(second) : !c.waiting(second); }))
        << "the second screen's own answer";
    // What follows checks that something did not happen, and there is no event to wait for. The
    // extra rounds give a misdirected answer time to reach the first screen.
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    // None is allowed as well as one, since some screens take their answer without an alert. Two
    // would mean that the first screen had spoken too.
    EXPECT_LE(ui::user::choicesOnScreen().size(), 1) << "only the second screen tells its answer";
    if (c.changesTheMember) {
        // This is checked before the held reply is released, so the change of member alone must
        // have ended the wait.
        EXPECT_FALSE(c.waiting(first)) << "a wait for the member who left ends with the member";
        // The second screen's alert is closed first, so that any alert found after the release can
        // only come from the late answer.
        closeAlerts();
        server->releaseHeld();
        for (int round = 0; round < 3; ++round)
            ui::user::settle();
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty()) << "nothing is told of an answer for the member who left";
        EXPECT_FALSE(c.waiting(first));
        return;
    }
    // The heart of the test: the second screen has its answer by now, and the first must still be
    // waiting for the reply held at the server.
    EXPECT_TRUE(c.waiting(first)) << "the second screen's answer is not the first's";
    closeAlerts();

    // Only now may the first screen's wait end. A form that had lost its request when the second
    // answer came would run out of time here.
    server->releaseHeld();
    ASSERT_TRUE(until([&] { return !c.waiting(first); })) << "the first screen's own answer";
    closeAlerts();
}

std::string ownAnswerCaseName(const testing::TestParamInfo<OwnAnswerCase>& info) { return info.param.name; }

// The two tables become two suites with prefixes of their own, so a test is named like
// AccountForms/MainlandOwnAnswersTest, then the test, then /password_login. A name has to be
// unique only within its table.
INSTANTIATE_TEST_SUITE_P(AccountForms, MainlandOwnAnswersTest, testing::ValuesIn(kAccountForms), ownAnswerCaseName);
INSTANTIATE_TEST_SUITE_P(MemberScreens, MainlandOwnAnswersTest, testing::ValuesIn(kMemberScreens), ownAnswerCaseName);

} // namespace
