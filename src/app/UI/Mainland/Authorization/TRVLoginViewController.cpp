/*
 * Builds two login panels in the same frame, one for a password and one for an SMS code, and shows
 * the one the segmented control selects. A request method checks its segment and its fields, shows
 * the loading view, ends editing and holds the ticket the data controller returns; the matching
 * DidFinished callback goes on only when takeAnswer accepts the answer. Edits pass through the
 * delegate methods to refreshButton, which repaints the selected panel. A successful login of
 * either kind ends in dismissLogin.
 */
#include "UI/Mainland/Authorization/TRVLoginViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterViewController.h"
#include "UI/Common/Base/TRVColors.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;
using TRVAccountFormRules::allFilled;

namespace {

// Each panel stacks two rows with a line of 1 under each: rows start at 0 and 45, lines lie at 44
// and 89.
constexpr int kRowHeight = 44;

// Gives a bare widget with a frame and no fill of its own; the white comes from the row
// backgrounds that iconRow lays on it.
QWidget* whitePanel(QWidget* parent, const QRect& frame)
{
    auto* panel = new QWidget(parent);
    panel->setGeometry(frame);
    return panel;
}

// A white row with its icon and field; the row's top line is drawn by the caller.
ui::TextField* iconRow(QWidget* panel, int y, const char* image, const QString& name, const QString& placeholder,
                       QPointer<ui::ImageView>& icon)
{
    auto* background = new QWidget(panel);
    // A plain child QWidget does not paint its palette's window colour unless this is on, so the
    // white set below would not show.
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, Qt::white);
    background->setPalette(palette);
    background->setGeometry(0, y, panel->width(), kRowHeight);
    // The icon and the field are siblings of the background, made after it, so they stack above
    // it. The icon goes back to the caller through the reference.
    icon = new ui::ImageView(ui::Image::named(QString::fromLatin1(image)), panel);
    // Centred in the row: (44 - 20) / 2 = 12.
    icon->setGeometry(15, y + 12, 20, 20);
    // Starts 10 to the right of the icon (15 + 20 + 10 = 45) and ends 15 short of the panel's
    // right edge.
    return field(panel, name, placeholder, QRect(45, y, panel->width() - 60, kRowHeight));
}

} // namespace

TRVLoginViewController::TRVLoginViewController(QObject* parent) : TRVAccountFormViewController(parent) {}

void TRVLoginViewController::viewDidLoad()
{
    TRVAccountFormViewController::viewDidLoad();
    setTitle(TRVLocalizedString("登录"));
    addRightBarButton(TRVLocalizedString("注册"), this, [this] { registerByPhoneButtonTouchDown(); });
    addBackBarButton([this] { backButtonTouchedDown(); });
    // Has to come before the lines below, which use the segmented control and the panel it
    // creates.
    buildPanels();
    m_segmentedControl->setTitle(TRVLocalizedString("密码登录"), 0);
    m_segmentedControl->setTitle(TRVLocalizedString("验证码登录"), 1);
    m_segmentedControl->setSelectedIndex(0);
    // Hiding the code panel and refreshing outright means the opening state does not hang on
    // setSelectedIndex emitting valueChanged.
    m_loginByCaptchaView->hide();
    refreshButton();
}

void TRVLoginViewController::buildPanels()
{
    QWidget* root = view();
    const int width = root->width();
    // The two empty titles stand for the two segments; viewDidLoad fills them in afterwards.
    m_segmentedControl = new ui::SegmentedControl({QString(), QString()}, root);
    m_segmentedControl->setObjectName(QStringLiteral("segmentedControl"));
    m_segmentedControl->setTintColor(TRVColors::kRed);
    m_segmentedControl->setGeometry(15, 15, width - 30, 30);
    connect(m_segmentedControl, &ui::SegmentedControl::valueChanged, this,
            &TRVLoginViewController::segmentedControlValueChanged);

    // Both panels take this one frame, so switching moves nothing. It starts 15 below the
    // segmented control, which ends at 45.
    const QRect panelFrame(0, 60, width, 220);
    m_loginByPwdView = whitePanel(root, panelFrame);
    m_loginByPwdView->setObjectName(QStringLiteral("loginByPwdView"));
    m_pwdAccountTextField = iconRow(m_loginByPwdView, 0, "icon_login_uername", QStringLiteral("pwdAccountTextField"),
                                    TRVLocalizedString("手机号/邮箱"), m_pwdAccountImageView);
    m_pwdPasswordTextField = iconRow(m_loginByPwdView, kRowHeight + 1, "icon_login_psw",
                                     QStringLiteral("pwdPasswordTextField"), TRVLocalizedString("请输入密码"),
                                     m_pwdPasswordImageView);
    m_pwdPasswordTextField->setSecureTextEntry(true);
    m_pwdLoginButton = button(m_loginByPwdView, QStringLiteral("pwdLoginButton"), TRVLocalizedString("登录"),
                              kConfirmPink, QRect(15, 2 * kRowHeight + 20, width - 30, 40));
    m_pwdForgetButton = new ui::Button(ui::Button::Type::Custom, m_loginByPwdView);
    m_pwdForgetButton->setObjectName(QStringLiteral("pwdForgetButton"));
    m_pwdForgetButton->setTitle(TRVLocalizedString("忘记密码") + QLatin1Char('?'));
    m_pwdForgetButton->setTitleColor(QColor(109, 109, 114));
    m_pwdForgetButton->setFont(ui::Font::system(14));
    m_pwdForgetButton->setContentAlignment(ui::Button::Alignment::Right);
    // Right edge at width - 15, level with the login button; the top at 158 leaves 10 below that
    // button, which spans 108 to 148.
    m_pwdForgetButton->setGeometry(width - 135, 2 * kRowHeight + 70, 120, 30);

    m_loginByCaptchaView = whitePanel(root, panelFrame);
    m_loginByCaptchaView->setObjectName(QStringLiteral("loginByCaptchaView"));
    m_captchaAccountTextField =
        iconRow(m_loginByCaptchaView, 0, "icon_login_uername", QStringLiteral("captchaAccountTextField"),
                TRVLocalizedString("手机号"), m_captchaAccountImageView);
    m_captchaPasswordTextField =
        iconRow(m_loginByCaptchaView, kRowHeight + 1, "icon_login_psw", QStringLiteral("captchaPasswordTextField"),
                TRVLocalizedString("请输入短信验证码"), m_captchaPasswordImageView);
    // Narrower than iconRow made it, to leave room for the code button. On a panel 320 wide the
    // field runs from 45 to 205 and the button starts at 210; at the old width of 260 the two
    // would overlap.
    m_captchaPasswordTextField->resize(width - 160, kRowHeight);
    // Centred on the second row: that spans 45 to 89 and the button 52 to 82, both with their
    // middle at 67.
    m_captchaButton = codeButton(m_loginByCaptchaView, QStringLiteral("captchaButton"),
                                 QRect(width - 110, kRowHeight + 8, 95, 30));
    // The countdown works with the code button and the phone field, so both must exist by now, and
    // refreshButton relies on this before it calls refresh() for segment 1.
    m_countdown.setViews(m_captchaButton, m_captchaAccountTextField);
    m_captchaLoginButton = button(m_loginByCaptchaView, QStringLiteral("captchaLoginButton"),
                                  TRVLocalizedString("确定"), kConfirmPink, QRect(15, 2 * kRowHeight + 20, width - 30, 40));

    for (QWidget* panel : {m_loginByPwdView.data(), m_loginByCaptchaView.data()}) {
        separator(panel, QRect(0, kRowHeight, width, 1));
        separator(panel, QRect(0, 2 * kRowHeight + 1, width, 1));
    }
    // As the delegate of all four fields, this controller gets their edits, clears and Return
    // presses; without it the buttons would not follow the text.
    for (ui::TextField* textField : {m_pwdAccountTextField.data(), m_pwdPasswordTextField.data(),
                                     m_captchaAccountTextField.data(), m_captchaPasswordTextField.data()})
        textField->setDelegate(this);
    // Only the code panel's fields get digit keyboards. The password panel's account field keeps
    // the default one, as it also takes an e-mail address.
    m_captchaAccountTextField->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
    m_captchaPasswordTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    connect(m_pwdLoginButton, &ui::Button::clicked, this, &TRVLoginViewController::loginByPwdButtonTouchDown);
    connect(m_pwdForgetButton, &ui::Button::clicked, this, &TRVLoginViewController::forgetButtonTouchDown);
    connect(m_captchaButton, &ui::Button::clicked, this, &TRVLoginViewController::captchaButtonTouchDown);
    connect(m_captchaLoginButton, &ui::Button::clicked, this, &TRVLoginViewController::loginByCaptchaButtonTouchDown);
}

void TRVLoginViewController::viewDidAppear(bool animated)
{
    TRVAccountFormViewController::viewDidAppear(animated);
    // Set at each appearance and not once at load, so the colour is applied again whenever the
    // login reappears.
    setStatusBackGroundColor(QColor(236, 50, 50));
}

// Only shows and hides: the text typed in the panel left behind stays in its fields. The refresh
// at the end is needed because refreshButton paints just the selected panel, so the code panel's
// buttons are first painted on the first switch to it.
void TRVLoginViewController::segmentedControlValueChanged()
{
    const bool byPassword = m_segmentedControl->selectedIndex() == 0;
    m_loginByPwdView->setVisible(byPassword);
    m_loginByCaptchaView->setVisible(!byPassword);
    endEditing();
    refreshButton();
}

// The login button is painted by whether both texts of its panel are filled in. Segment 1 also
// refreshes the code button, through the countdown. The views must exist before this is called.
void TRVLoginViewController::refreshButton()
{
    switch (m_segmentedControl->selectedIndex()) {
    case 0:
        paint(m_pwdLoginButton, allFilled({m_pwdAccountTextField->text(), m_pwdPasswordTextField->text()}),
              kConfirmPink);
        break;
    case 1:
        m_countdown.refresh();
        paint(m_captchaLoginButton,
              allFilled({m_captchaAccountTextField->text(), m_captchaPasswordTextField->text()}), kConfirmPink);
        break;
    default:
        break;
    }
}

bool TRVLoginViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                    const QString& replacement)
{
    // The null argument is where the registration form passes its code field; here acceptEdit is
    // given no such field. refreshButton goes in as a callback and is not called directly, because
    // it reads the text the fields hold at that moment.
    return acceptEdit(field, location, length, replacement, nullptr, [this] { refreshButton(); });
}

bool TRVLoginViewController::shouldClear(ui::TextField* field)
{
    return clearField(field, [this] { refreshButton(); });
}

// Return walks through the form: from the account field to the second field, and from there it
// sends the login. The login methods make their own checks, so Return with an empty account ends
// in a notice and no request.
bool TRVLoginViewController::shouldReturn(ui::TextField* field)
{
    if (m_segmentedControl->selectedIndex() == 0) {
        if (field == m_pwdAccountTextField) {
            m_pwdPasswordTextField->becomeFirstResponder();
        } else if (field == m_pwdPasswordTextField) {
            endEditing();
            loginByPwdButtonTouchDown();
        }
    } else if (m_segmentedControl->selectedIndex() == 1) {
        if (field == m_captchaAccountTextField) {
            m_captchaPasswordTextField->becomeFirstResponder();
        } else if (field == m_captchaPasswordTextField) {
            endEditing();
            loginByCaptchaButtonTouchDown();
        }
    }
    return true;
}

void TRVLoginViewController::loginByPwdButtonTouchDown()
{
    // Ignores a call made while the code panel is selected, so hidden password fields are never
    // sent.
    if (m_segmentedControl->selectedIndex() != 0)
        return;
    // The checks stop at the first empty field: with both empty, only the account notice appears.
    if (m_pwdAccountTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号/邮箱必填"));
        return;
    }
    if (m_pwdPasswordTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("密码必填"));
        return;
    }
    showLoadingView(true);
    endEditing();
    // A local object passed by address: it is gone when this method returns, so the pointer must
    // not be used after that.
    TRVLoginInputUIData data;
    data.setUsername(m_pwdAccountTextField->text());
    data.setPassword(m_pwdPasswordTextField->text());
    // The held ticket is what ties the later answer to this screen; takeAnswer checks it in the
    // callback.
    answerTickets().hold(DCManager().loginWithData(&data));
}

// A login the registration logs in with, or another login screen's, is not this one's.
void TRVLoginViewController::TRVDataController_LoginDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        // The dismissal comes first and m_modelStr is read after it, so dismissLogin must not
        // destroy this controller before it returns. The notification goes out only when the model
        // text is "2".
        dismissLogin();
        if (m_modelStr == QLatin1String(DiscoverModel))
            platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginSuccess);
    } else {
        showAnswer(this, TRVLocalizedString("登陆失败"), data);
    }
}

void TRVLoginViewController::captchaButtonTouchDown()
{
    if (m_segmentedControl->selectedIndex() != 1)
        return;
    if (m_captchaAccountTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    // The countdown starts with the press, before the request goes out; codeAnswered is told the
    // result later.
    m_countdown.start();
    showLoadingView(true);
    endEditing();
    TRVGetCaptchaWithoutPwdInputUIData data;
    data.setUserphone(m_captchaAccountTextField->text());
    answerTickets().hold(DCManager().getLoginCaptchaWithoutPwdWithData(&data));
}

void TRVLoginViewController::TRVDataController_GetLoginCaptchaWithoutPwdDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // Called for a failed answer as well as a good one, so the countdown learns of both; its
    // result picks the message title. A refused answer returns above and leaves the countdown
    // alone.
    const bool ok = m_countdown.codeAnswered(data);
    showAnswer(this, ok ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"), data);
}

// Follows the same steps as the password login, but for segment 1, and stops at the first empty
// field.
void TRVLoginViewController::loginByCaptchaButtonTouchDown()
{
    if (m_segmentedControl->selectedIndex() != 1)
        return;
    if (m_captchaAccountTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    if (m_captchaPasswordTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("验证码必填"));
        return;
    }
    showLoadingView(true);
    endEditing();
    TRVLoginByCaptchaInputUIData data;
    // The mobile number travels as the user name here, though the code request sends it as the
    // user phone. It is read from the field again, not remembered from that request.
    data.setUsername(m_captchaAccountTextField->text());
    data.setCaptcha(m_captchaPasswordTextField->text());
    answerTickets().hold(DCManager().loginByCaptchaWithData(&data));
}

void TRVLoginViewController::TRVDataController_LoginByCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data))
        dismissLogin();
    else
        showAnswer(this, TRVLocalizedString("登陆失败"), data);
}

void TRVLoginViewController::forgetButtonTouchDown()
{
    TRVPageUtility::pushViewController(new TRVFindPWByPhoneViewController, this, true);
}

void TRVLoginViewController::registerByPhoneButtonTouchDown()
{
    auto* form = new TRVRegisterViewController;
    // The flag is set before the push, because the form's own login button looks at it to decide
    // whether to pop back here.
    form->setFromLogin(true);
    TRVPageUtility::pushViewController(form, this, true);
}

void TRVLoginViewController::backButtonTouchedDown() { dismissLogin(); }

// The one way out, shared by the back button and both successful logins.
void TRVLoginViewController::dismissLogin() { TRVPageUtility::dismissModalViewController(this, true); }

void TRVLoginViewController::endEditing() { ui::Keyboard::shared().resignWithin(view()); }
