/*
 * Builds a form with a single password field and sends the password together with a mobile number
 * and code handed in from outside. The confirm tap locks the button and holds the ticket of the
 * request; the answer callback either leaves the screen or makes the form usable again. Each edit
 * goes through refreshButton, so the button follows the content of the field. The number and the
 * code must be set before the confirm tap, as they are sent just as they are.
 */
#include "UI/Mainland/Authorization/TRVSetPwdViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "Shell/AppDelegate.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/View.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;

void TRVSetPwdViewController::viewDidLoad()
{
    TRVAccountFormViewController::viewDidLoad();
    QWidget* root = view();
    const int width = root->width();
    ui::View* row = rowsPanel(root, 1);
    m_passwordLabel = fieldLabel(row, TRVLocalizedString("密码"), QRect(15, 1, 60, 43));
    // The field ends 15 short of the right edge: with a width of 320 it starts at 80, is 225 wide
    // and stops at 305.
    m_passwordTextField = field(row, QStringLiteral("passwordTextField"), TRVLocalizedString("6-20个字符"),
                                QRect(80, 1, width - 95, 43));
    m_passwordTextField->setSecureTextEntry(true);
    m_passwordTextField->setDelegate(this);
    m_confirmButton = button(root, QStringLiteral("confirmButton"), TRVLocalizedString("确定"), kConfirmPink,
                             QRect(15, 80, width - 30, 40));
    connect(m_confirmButton, &ui::Button::clicked, this, &TRVSetPwdViewController::confirmButtonTouchDown);
    setTitle(TRVLocalizedString("设置密码"));
    // Comes last because it reads the field and paints the button, which must both exist by then.
    refreshButton();
}

void TRVSetPwdViewController::refreshButton()
{
    paint(m_confirmButton, !m_passwordTextField->text().isEmpty(), kConfirmPink);
}

bool TRVSetPwdViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                     const QString& replacement)
{
    return acceptEdit(field, location, length, replacement, nullptr, [this] { refreshButton(); });
}

bool TRVSetPwdViewController::shouldClear(ui::TextField* field)
{
    return clearField(field, [this] { refreshButton(); });
}

// The empty check is repeated here, so the method holds its own rule even when it is called
// without the button. The button is locked before the request goes out, which keeps a second tap
// from sending the same password twice.
void TRVSetPwdViewController::confirmButtonTouchDown()
{
    if (m_passwordTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("密码必填"));
        return;
    }
    m_confirmButton->setEnabled(false);
    m_confirmButton->setBackgroundColor(kGrey);
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVResetPasswordInputUIData data;
    data.setUserphone(m_mobile);
    data.setCaptcha(m_captcha);
    data.setUserNewPassword(m_passwordTextField->text());
    // Marks the code as the one from the registration. The form that asks for a fresh code sends
    // false in the same request.
    data.setIsCaptchaByRegister(true);
    answerTickets().hold(DCManager().resetPasswordByPhone(&data));
}

// An answer that takeAnswer turns down changes nothing here. On success the tab is chosen first
// and the modal is dismissed after it; without an app delegate the dismissal still happens.
void TRVSetPwdViewController::TRVDataController_ResetPasswordByPhoneDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        if (AppDelegate* delegate = AppDelegate::shared())
            delegate->setSelectedTabbar(LandingTabIndex);
        TRVPageUtility::dismissModalViewController(this, true);
        return;
    }
    // The fields still hold what was sent: the button is ready to send it again.
    refreshButton();
    showAnswer(this, QString(), data);
}
