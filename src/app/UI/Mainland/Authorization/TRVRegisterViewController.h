/*
 * Declares a form screen that acts as the delegate of its own text fields and receives the answers
 * of two requests, one for the SMS code and one for the registration. The answers come back
 * through overridden callbacks, so sending a request and handling its result are separate steps.
 * The countdown object keeps the running state that the screen reports. The widgets are held
 * through guarded pointers that do not own them.
 */
#pragma once

#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"
#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "text/TextField.h"

#include <QPointer>
#include "controls/Button.h"
#include "controls/Label.h"


// The mainland registration: a mobile number and the SMS code sent to it, no
// password yet. Pushed by the login; a success opens the success screen.
class TRVRegisterViewController : public TRVAccountFormViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVRegisterViewController(QObject* parent = nullptr);

    bool fromLogin() const { return m_fromLogin; }
    void setFromLogin(bool fromLogin) { m_fromLogin = fromLogin; }

    // This getter and the widget getters below return null until their pointer is assigned, and
    // again once the widget is destroyed, because QPointer clears itself. Test the result when the
    // view may not exist.
    ui::TextField* mobileTextField() const { return m_mobileTextField; }
    ui::TextField* captchaTextField() const { return m_captchaTextField; }
    ui::Button* captchaButton() const { return m_captchaButton; }
    ui::Button* registerButton() const { return m_registerButton; }
    ui::Button* agreementButton() const { return m_agreementButton; }
    // Asks the countdown itself, so there is no second flag to keep in step.
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void captchaButtonTouchDown();
    void registerButtonTouchDown();
    void agreementButtonTouchDown();
    void loginButtonTouchDown();
    void refreshButton();

    void TRVDataController_GetRegistCaptchaWithoutPwdDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_RegistByCaptchaDidFinished(const TRVOutputUIData* data) override;

    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;

protected:
    void viewDidLoad() override;

private:
    bool m_fromLogin = false;
    // Held by value: it lives exactly as long as the screen.
    TRVCaptchaButtonCountdown m_countdown;
    QPointer<ui::Label> m_mobileLabel;
    QPointer<ui::TextField> m_mobileTextField;
    QPointer<ui::Label> m_captchaLabel;
    QPointer<ui::TextField> m_captchaTextField;
    QPointer<ui::Button> m_captchaButton;
    QPointer<QWidget> m_inputFieldView;
    QPointer<ui::Button> m_registerButton;
    QPointer<ui::Label> m_agreementLabel;
    QPointer<ui::Button> m_agreementButton;
};
