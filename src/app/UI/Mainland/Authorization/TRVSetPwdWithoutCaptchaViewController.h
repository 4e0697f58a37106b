#pragma once

#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"
#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "text/TextField.h"

#include <QPointer>
#include <QString>
#include "controls/Button.h"
#include "controls/Label.h"


// A password for a logged-in member who has none: a fresh SMS code to the
// bound mobile number (or, when none is stored, to the number typed), then the password.
class TRVSetPwdWithoutCaptchaViewController : public TRVAccountFormViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    explicit TRVSetPwdWithoutCaptchaViewController(QObject* parent = nullptr);

    // The stored bound number; empty when none is stored.
    QString mobile() const { return m_mobile; }
    // The number the requests carry: the stored one, else the one typed.
    QString requestMobile() const;

    ui::TextField* mobileTextField() const { return m_mobileTextField; }
    ui::TextField* captchaTextField() const { return m_captchaTextField; }
    ui::TextField* passwordTextField() const { return m_passwordTextField; }
    ui::Button* captchaButton() const { return m_captchaButton; }
    ui::Button* confirmButton() const { return m_confirmButton; }
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void captchaButtonTouchDown();
    void confirmButtonTouchDown();
    void refreshButton();

    void TRVDataController_GetSecretCaptchaForResetPasswordDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ResetPasswordByPhoneDidFinished(const TRVOutputUIData* data) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;

protected:
    void viewDidLoad() override;

private:
    QString m_mobile;
    TRVCaptchaButtonCountdown m_countdown;
    QPointer<ui::Label> m_mobileLabel;
    QPointer<ui::TextField> m_mobileTextField;
    QPointer<ui::Label> m_captchaLabel;
    QPointer<ui::TextField> m_captchaTextField;
    QPointer<ui::Button> m_captchaButton;
    QPointer<ui::Label> m_passwordLabel;
    QPointer<ui::TextField> m_passwordTextField;
    QPointer<ui::Button> m_confirmButton;
};
