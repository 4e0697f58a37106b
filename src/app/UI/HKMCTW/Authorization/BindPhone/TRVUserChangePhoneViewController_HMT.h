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

// Moves a Hong Kong, Macau or Taiwan member to a new mobile number: the bound
// number shown masked, the new number and the SMS code sent to it, the
// number's region from the device's country. No countdown on the code button.
class TRVUserChangePhoneViewController_HMT : public TRVUserInfoViewController_HMT
{
    Q_OBJECT
public:
    // The member's phone.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    using TRVUserInfoViewController_HMT::TRVUserInfoViewController_HMT;
    ~TRVUserChangePhoneViewController_HMT() override;

    void setDelegate(TRVUserChangePhoneDelegate_HMT* delegate) { m_delegate = delegate; }
    QString userOldPhone() const { return m_userOldPhone; }
    void setUserOldPhone(const QString& phone) { m_userOldPhone = phone; }

    ui::TextField* m_txfPhone() const { return m_phone; }
    ui::TextField* m_txfBindPhone() const { return m_bindPhone; }
    ui::TextField* m_txfCaptcha() const { return m_captcha; }
    ui::Button* m_btnCaptcha() const { return m_captchaButton; }
    ui::Button* m_btnSubmit() const { return m_submit; }

    void pressCaptchaBtn();
    void pressSubmit();

    void TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVUserChangePhoneDelegate_HMT> m_delegate;
    QString m_userOldPhone;
    QPointer<ui::TextField> m_phone;
    QPointer<ui::TextField> m_bindPhone;
    QPointer<ui::TextField> m_captcha;
    QPointer<ui::Button> m_captchaButton;
    QPointer<ui::Button> m_submit;
};
