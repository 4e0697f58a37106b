#pragma once

#include "UI/HKMCTW/Authorization/TRVUserInfoViewController_HMT.h"

#include "overlays/AlertView.h"

#include "controls/Button.h"
#include "table/TableView.h"
#include "text/TextField.h"

#include <QPointer>

namespace ui {
class Button;
class TextField;
} // namespace ui

// A forgotten password of Hong Kong, Macau or Taiwan, reset with an SMS code
// sent to the bound mobile number (its region from the device's country). The
// code button has no countdown: every press asks again. A button leads to the
// reset by e-mail.
class TRVFindPWByPhoneViewController_HMT : public TRVUserInfoViewController_HMT, public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVUserInfoViewController_HMT::TRVUserInfoViewController_HMT;
    ~TRVFindPWByPhoneViewController_HMT() override;

    bool m_bFromFindPWByMail() const { return m_fromMail; }

    ui::TextField* m_txfUserPhone() const { return m_phone; }
    ui::TextField* m_txfCaptcha() const { return m_captcha; }
    ui::TextField* m_txfPWNew() const { return m_password; }
    ui::Button* m_btnCaptcha() const { return m_captchaButton; }
    ui::Button* m_btnSubmit() const { return m_submit; }
    ui::Button* m_btnFPWMail() const { return m_mail; }

    void pressCaptchaBtn();
    void pressSubmit();
    void pressFindByMail();
    void setPWVisible(bool visible);

    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    void TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ResetPasswordByPhoneDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    bool m_fromMail = false;
    bool m_pwVisible = false;
    QPointer<ui::TextField> m_phone;
    QPointer<ui::TextField> m_captcha;
    QPointer<ui::TextField> m_password;
    QPointer<ui::Button> m_eye;
    QPointer<ui::Button> m_captchaButton;
    QPointer<ui::Button> m_submit;
    QPointer<ui::Button> m_mail;
};
