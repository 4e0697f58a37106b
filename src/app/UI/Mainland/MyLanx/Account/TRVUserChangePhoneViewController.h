/*
 * Declares the form that replaces a bound number. The opener supplies the old number and, if it
 * wants to hear of success, a delegate; viewDidLoad then creates the fields, buttons and region
 * picker that the two press methods read. Each press method starts a request that is answered in
 * one of the two overrides.
 */
#pragma once

#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"
#include "UI/Common/MyLanx/TRVUserPhoneDelegates.h"

#include "core/Delegate.h"

#include <QPointer>
#include "controls/Button.h"
#include "text/TextField.h"

#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"

// Moves the member's account from the bound number to a new one, with an SMS
// code. The old number sent is always the one the opener gave.
class TRVUserChangePhoneViewController : public TRVUserInfoViewController
{
    Q_OBJECT
public:
    // The member's phone.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    using TRVUserInfoViewController::TRVUserInfoViewController;

    void setDelegate(TRVUserChangePhoneDelegate* delegate) { m_delegate = delegate; }
    QString userOldPhone() const { return m_userOldPhone; }
    // Call before the view loads: the field is filled from it once, while the requests read the
    // stored value each time they are built.
    void setUserOldPhone(const QString& phone) { m_userOldPhone = phone; }

    // The widget getters return null until viewDidLoad has run.
    ui::TextField* phoneTextField() const { return m_txfPhone; }
    ui::TextField* bindPhoneTextField() const { return m_txfBindPhone; }
    ui::TextField* captchaTextField() const { return m_txfCaptcha; }
    ui::Button* captchaButton() const { return m_btnCaptcha; }
    ui::Button* submitButton() const { return m_btnSubmit; }
    TRVMobileRegionPicker* regionPicker() const { return m_regionPicker; }

    void pressCaptchaBtn();
    void pressSubmit();

    // Answers the request started by pressCaptchaBtn; the override below answers pressSubmit.
    void TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVUserChangePhoneDelegate> m_delegate;
    QString m_userOldPhone;
    // These are QPointers, which go null if the widget is destroyed and do not own it.
    QPointer<TRVMobileRegionPicker> m_regionPicker;
    QPointer<ui::TextField> m_txfPhone;
    QPointer<ui::TextField> m_txfBindPhone;
    QPointer<ui::TextField> m_txfCaptcha;
    QPointer<ui::Button> m_btnCaptcha;
    QPointer<ui::Button> m_btnSubmit;
};
