/*
 * Resets a password with two separate requests: one has an SMS code sent to the typed number, the
 * other carries number, code and new password together. The code request's ticket lies with the
 * base class and the reset's in answerTickets(), so neither reply is taken for the other. A code
 * reply is only shown; a reset reply raises an alert with this form as its delegate, and the
 * button pressed there decides in clickedButtonAtIndex whether the screen is left.
 */
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByPhoneViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

TRVFindPWByPhoneViewController_HMT::~TRVFindPWByPhoneViewController_HMT()
{
    resignDataControllerListener();
}

void TRVFindPWByPhoneViewController_HMT::viewDidLoad()
{
    TRVUserInfoViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("重置密码"));
    QWidget* root = view();
    // Rows count from 0. The closing 1 and 2 name the rows that get the extras: the SMS row its
    // code button, the new password row its eye. Moving a row means changing these numbers and the
    // indexes into rows.fields below.
    const LabelledRows rows = labelledRows(
        root,
        {{TRVLocalizedString("手机号"), QStringLiteral("m_txfUserPhone"),
          TRVLocalizedString("请输入已绑定的手机号码")},
         {TRVLocalizedString("短信验证"), QStringLiteral("m_txfCaptcha"),
          TRVLocalizedString("请输入短信验证码")},
         {TRVLocalizedString("新密码"), QStringLiteral("m_txfPWNew"), TRVLocalizedString("请输入新密码")}},
        1, 2);
    m_phone = rows.fields[0];
    m_captcha = rows.fields[1];
    m_password = rows.fields[2];
    m_captchaButton = rows.codeButton;
    m_eye = rows.eye;
    m_submit = actionButtonBelow(root, rows.panel, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"));
    m_mail = new ui::Button(ui::Button::Type::Custom, root);
    m_mail->setObjectName(QStringLiteral("m_btnFPWMail"));
    m_mail->setTitle(TRVLocalizedString("通过邮箱找回密码"));
    m_mail->setTitle(TRVLocalizedString("通过邮箱找回密码"), ui::Button::State::Highlighted);
    m_mail->setTitleColor(kCodeAgainBlue);
    m_mail->setFont(ui::Font::system(14));
    m_mail->setContentAlignment(ui::Button::Alignment::Right);
    // Placed from the submit button, so it follows when rows are added. QRect's bottom() is the
    // last row inside the rectangle: a button at 200 with height 40 has bottom 239, and adding 11
    // gives 250, a gap of 10.
    m_mail->setGeometry(root->width() - 215, m_submit->geometry().bottom() + 11, 200, 30);
    // Comes after the field and the eye are assigned, since setPWVisible hands both to
    // showPassword. It brings them in line with the flag's starting value, hidden.
    setPWVisible(false);
    connect(m_eye, &ui::Button::clicked, this, [this] { setPWVisible(!m_pwVisible); });
    connect(m_captchaButton, &ui::Button::clicked, this,
            &TRVFindPWByPhoneViewController_HMT::pressCaptchaBtn);
    connect(m_submit, &ui::Button::clicked, this, &TRVFindPWByPhoneViewController_HMT::pressSubmit);
    connect(m_mail, &ui::Button::clicked, this, &TRVFindPWByPhoneViewController_HMT::pressFindByMail);
}

// The flag and the two views change together here. The eye's handler toggles from the flag alone,
// so showing or hiding the password by another route would leave the next press out of step.
void TRVFindPWByPhoneViewController_HMT::setPWVisible(bool visible)
{
    m_pwVisible = visible;
    showPassword(m_password, m_eye, visible);
}

void TRVFindPWByPhoneViewController_HMT::pressCaptchaBtn()
{
    // Type 2 is the password reset. There is no new number, so the base checks that the first
    // argument is filled.
    askMemberCode(m_phone->text(), QString(), 2);
}

void TRVFindPWByPhoneViewController_HMT::TRVDataController_GetSecretCaptchaDidFinished(
    const TRVOutputUIData* data)
{
    // Matches against the tickets of the code request, not those of the reset. The form stays open
    // either way, as the code must still be typed in.
    if (takeCodeAnswer(data))
        showAnswer(this, QString(), data);
}

// The missing names stand alone here, without "必填".
void TRVFindPWByPhoneViewController_HMT::pressSubmit()
{
    const QString missing =
        TRVAccountFormRules::missingFieldsMessage({{TRVLocalizedString("手机号"), m_phone->text()},
                                                   {TRVLocalizedString("验证码"), m_captcha->text()},
                                                   {TRVLocalizedString("密码"), m_password->text()}},
                                                  QString());
    if (!missing.isEmpty()) {
        showNotice(this, missing);
        return;
    }
    // Editing ends only after the check has passed; a press refused for a missing field leaves the
    // keyboard as it was.
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVResetPasswordInputUIData data;
    data.setUserphone(m_phone->text());
    data.setCaptcha(m_captcha->text());
    data.setUserNewPassword(m_password->text());
    answerTickets().hold(DCManager().resetPasswordByPhone(&data));
}

// A success has the one button "确定", which goes back; a failure "取消" (back) and "确定" (stay).
void TRVFindPWByPhoneViewController_HMT::TRVDataController_ResetPasswordByPhoneDidFinished(
    const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    const QString message = messageOf(data);
    // Both alerts report to clickedButtonAtIndex, but their button 0 differs: "确定" after a
    // success, "取消" after a failure.
    if (succeeded(data))
        TRVMessageAlert::show(answerOwner(this), message, this);
    else
        TRVMessageAlert::show(answerOwner(this), message, TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
}

void TRVFindPWByPhoneViewController_HMT::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(alert);
    // One test serves both alerts: index 0 is the success's only button or the failure's "取消", and
    // both go back. Index 1 exists only after a failure and keeps the form open for another try.
    if (buttonIndex == 0)
        TRVPageUtility::popViewController(navigationController(), true);
}

void TRVFindPWByPhoneViewController_HMT::pressFindByMail()
{
    if (m_fromMail) {
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    auto* mail = new TRVFindPWByMailViewController_HMT;
    // Tells the e-mail form that this one lies below it, so its button for the SMS reset pops back
    // here.
    mail->setM_bFromFindPWByPhone(true);
    TRVPageUtility::pushViewController(mail, this, true);
}
