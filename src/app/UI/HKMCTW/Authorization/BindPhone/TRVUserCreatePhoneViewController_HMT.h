#pragma once

#include "UI/HKMCTW/Authorization/BindPhone/TRVUserPhoneDelegates_HMT.h"
#include "UI/HKMCTW/Authorization/TRVUserInfoViewController_HMT.h"

#include "core/Delegate.h"

#include "controls/Button.h"
#include "table/TableView.h"
#include "text/TextField.h"

#include <QPointer>

namespace ui {
class Button;
class TextField;
} // namespace ui

// Binds a first mobile number to a Hong Kong, Macau or Taiwan member: the
// number and the SMS code sent to it, the number's region from the device's
// country. No countdown on the code button: every press asks again.
class TRVUserCreatePhoneViewController_HMT : public TRVUserInfoViewController_HMT
{
    Q_OBJECT
public:
    using TRVUserInfoViewController_HMT::TRVUserInfoViewController_HMT;
    ~TRVUserCreatePhoneViewController_HMT() override;

    void setDelegate(TRVUserCreatePhoneDelegate_HMT* delegate) { m_delegate = delegate; }

    ui::TextField* m_txfPhone() const { return m_phone; }
    ui::TextField* m_txfCaptcha() const { return m_captcha; }
    ui::Button* m_btnCaptcha() const { return m_captchaButton; }
    ui::Button* m_btnSubmit() const { return m_submit; }

    void pressGetCaptcha();
    void pressSubmitBtn();

    void TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVUserCreatePhoneDelegate_HMT> m_delegate;
    QPointer<ui::TextField> m_phone;
    QPointer<ui::TextField> m_captcha;
    QPointer<ui::Button> m_captchaButton;
    QPointer<ui::Button> m_submit;
};
