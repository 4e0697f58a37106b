/*
 * Lets a member set a password with a number, a fresh SMS code and the new password. A stored
 * number is shown masked and locked, while m_mobile keeps it whole for both requests; otherwise
 * the typed number is used. The code request and the password request each hold a ticket, and
 * their callbacks drop answers that are not accepted. Edits lead to refreshButton, which updates
 * the countdown's views and the confirm button together.
 */
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;
namespace Rules = TRVAccountFormRules;

TRVSetPwdWithoutCaptchaViewController::TRVSetPwdWithoutCaptchaViewController(QObject* parent)
    : TRVAccountFormViewController(parent)
{
}

// Lays out three rows with a pitch of 44 (tops at 1, 45 and 89). The order matters: the countdown
// needs the code button and the mobile field, the delegate loop needs the three fields, and
// refreshButton reads them all, so it runs last.
void TRVSetPwdWithoutCaptchaViewController::viewDidLoad()
{
    TRVAccountFormViewController::viewDidLoad();
    setTitle(TRVLocalizedString("设置密码"));
    QWidget* root = view();
    const int width = root->width();
    ui::View* rows = rowsPanel(root, 3);
    m_mobileLabel = fieldLabel(rows, TRVLocalizedString("手机号"), QRect(15, 1, 70, 43));
    m_mobileTextField = field(rows, QStringLiteral("mobileTextField"), TRVLocalizedString("请输入已绑定的手机号码"),
                              QRect(90, 1, width - 105, 43));
    m_mobileTextField->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
    // A missing stored number becomes an empty string, so both cases take the same path: m_mobile
    // stays empty and the field stays open for typing.
    const QString stored = TRVPersistentManager::getInstance().bindMobile().value_or(QString());
    if (!stored.isEmpty()) {
        m_mobile = stored;
        m_mobileTextField->setText(TRVStringUtils::stringLeaveOut(stored));
        // Locked because the field now holds masked text. An edit here would not reach the
        // requests, as requestMobile prefers m_mobile whenever it is filled.
        m_mobileTextField->setEnabled(false);
    }
    m_captchaLabel = fieldLabel(rows, TRVLocalizedString("短信验证"), QRect(15, 45, 70, 43));
    // This field is narrower than the others to leave room for the code button. With a width of
    // 320 it runs from 90 to 205, and the button from 210 to 305.
    m_captchaTextField = field(rows, QStringLiteral("captchaTextField"), TRVLocalizedString("请输入短信验证码"),
                               QRect(90, 45, width - 205, 43));
    m_captchaTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_captchaButton = codeButton(rows, QStringLiteral("captchaButton"), QRect(width - 110, 52, 95, 30));
    m_countdown.setViews(m_captchaButton, m_mobileTextField);
    m_passwordLabel = fieldLabel(rows, TRVLocalizedString("密码"), QRect(15, 89, 70, 43));
    m_passwordTextField = field(rows, QStringLiteral("passwordTextField"), TRVLocalizedString("请输入密码"),
                                QRect(90, 89, width - 105, 43));
    m_passwordTextField->setSecureTextEntry(true);
    m_confirmButton = button(root, QStringLiteral("confirmButton"), TRVLocalizedString("确定"), kConfirmPink,
                             QRect(15, 168, width - 30, 40));
    for (ui::TextField* textField : {m_mobileTextField.data(), m_captchaTextField.data(), m_passwordTextField.data()})
        textField->setDelegate(this);
    connect(m_captchaButton, &ui::Button::clicked, this, &TRVSetPwdWithoutCaptchaViewController::captchaButtonTouchDown);
    connect(m_confirmButton, &ui::Button::clicked, this, &TRVSetPwdWithoutCaptchaViewController::confirmButtonTouchDown);
    refreshButton();
}

// The field shows a stored number masked; the requests need it whole. Without
// a stored number the typed one is the member's answer to "请输入已绑定的手机号码".
QString TRVSetPwdWithoutCaptchaViewController::requestMobile() const
{
    return m_mobile.isEmpty() ? m_mobileTextField->text() : m_mobile;
}

// Updates both buttons from the current state. The confirm button depends on what the three fields
// show, so the masked text of a stored number counts as a filled mobile field.
void TRVSetPwdWithoutCaptchaViewController::refreshButton()
{
    m_countdown.refresh();
    paint(m_confirmButton,
          Rules::allFilled({m_captchaTextField->text(), m_mobileTextField->text(), m_passwordTextField->text()}),
          kConfirmPink);
}

bool TRVSetPwdWithoutCaptchaViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                                   const QString& replacement)
{
    // The code field is passed along with the edited one, so acceptEdit can tell whether the edit
    // is in the code. The password form has no such field and passes null.
    return acceptEdit(field, location, length, replacement, m_captchaTextField, [this] { refreshButton(); });
}

bool TRVSetPwdWithoutCaptchaViewController::shouldClear(ui::TextField* field)
{
    return clearField(field, [this] { refreshButton(); });
}

bool TRVSetPwdWithoutCaptchaViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    return true;
}

// The countdown starts with the tap, before the result is known; the answer callback later reports
// that result to it. The empty check comes first, so a tap without a number starts neither the
// countdown nor a request.
void TRVSetPwdWithoutCaptchaViewController::captchaButtonTouchDown()
{
    if (m_mobileTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    m_countdown.start();
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVSecretCaptchaInputUIData data;
    data.setMobileRegion(QStringLiteral("CN"));
    // Must be requestMobile and not the field's text, which is masked when a number is stored.
    data.setUserphone(requestMobile());
    data.setOperationType(2);
    answerTickets().hold(DCManager().getSecretCaptchaWithData(&data));
}

void TRVSetPwdWithoutCaptchaViewController::TRVDataController_GetSecretCaptchaForResetPasswordDidFinished(
    const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // codeAnswered tells the countdown how the request ended and also returns the outcome that
    // picks the message. It has to run after takeAnswer, or the answer to some other request could
    // alter this countdown.
    const bool ok = m_countdown.codeAnswered(data);
    showAnswer(this, ok ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"), data);
}

// Checks the fields from top to bottom and reports the first empty one. With a number typed but
// neither code nor password, the notice is "短信验证码必填"; the password is not mentioned until the code
// is filled. An empty result means that nothing is missing.
void TRVSetPwdWithoutCaptchaViewController::confirmButtonTouchDown()
{
    const QString missing = m_mobileTextField->text().isEmpty()    ? TRVLocalizedString("手机号必填")
                            : m_captchaTextField->text().isEmpty()  ? TRVLocalizedString("短信验证码必填")
                            : m_passwordTextField->text().isEmpty() ? TRVLocalizedString("密码必填")
                                                                    : QString();
    if (!missing.isEmpty()) {
        showNotice(this, missing);
        return;
    }
    // Locked until the answer comes, so the same code is not sent twice. After a failure
    // refreshButton restores the button from the fields.
    m_confirmButton->setEnabled(false);
    m_confirmButton->setBackgroundColor(kGrey);
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVResetPasswordInputUIData data;
    data.setUserphone(requestMobile());
    data.setCaptcha(m_captchaTextField->text());
    data.setUserNewPassword(m_passwordTextField->text());
    // The code was requested on this screen, not during a registration.
    data.setIsCaptchaByRegister(false);
    answerTickets().hold(DCManager().resetPasswordByPhone(&data));
}

void TRVSetPwdWithoutCaptchaViewController::TRVDataController_ResetPasswordByPhoneDidFinished(
    const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        // Success leaves the whole stack above the root, not just this screen.
        TRVPageUtility::popRootViewController(navigationController(), true);
        return;
    }
    // The fields still hold what was sent: the button is ready to send it again.
    refreshButton();
    showAnswer(this, QString(), data);
}
