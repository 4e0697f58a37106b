/*
 * Declares a form whose work runs in two asynchronous steps: a press method asks for the SMS code
 * or the binding, and the matching data controller override takes in the answer. The accessors
 * hand out the inputs and buttons themselves, so callers see their live state and not a copy.
 */
#pragma once

#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"
#include "UI/Common/MyLanx/TRVUserPhoneDelegates.h"

#include "core/Delegate.h"

#include <QPointer>
#include "controls/Button.h"
#include "text/TextField.h"

#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"

// Binds a first mobile number to the logged-in member: region, number, SMS
// code. No countdown: the code button can be used again once its answer came.
class TRVUserCreatePhoneViewController : public TRVUserInfoViewController
{
    Q_OBJECT
public:
    using TRVUserInfoViewController::TRVUserInfoViewController;

    void setDelegate(TRVUserCreatePhoneDelegate* delegate) { m_delegate = delegate; }
    TRVUserCreatePhoneDelegate* delegate() const { return m_delegate.get(); }

    ui::TextField* phoneTextField() const { return m_txfPhone; }
    ui::TextField* captchaTextField() const { return m_txfCaptcha; }
    ui::Button* captchaButton() const { return m_btnCaptcha; }
    ui::Button* submitButton() const { return m_btnSubmit; }
    TRVMobileRegionPicker* regionPicker() const { return m_regionPicker; }

    void pressGetCaptcha();
    void pressSubmitBtn();

    void TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    // The widgets below are held in QPointers, which turn null once their widget is deleted. They
    // also start out null, so an accessor used too early returns null.
    ui::Delegate<TRVUserCreatePhoneDelegate> m_delegate;
    QPointer<TRVMobileRegionPicker> m_regionPicker;
    QPointer<ui::TextField> m_txfPhone;
    QPointer<ui::TextField> m_txfCaptcha;
    QPointer<ui::Button> m_btnCaptcha;
    QPointer<ui::Button> m_btnSubmit;
};
