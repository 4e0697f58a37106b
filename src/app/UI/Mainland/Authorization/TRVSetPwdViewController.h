#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "text/TextField.h"

#include <QPointer>
#include <QString>
#include "controls/Button.h"
#include "controls/Label.h"


// The first password of a member who just registered by SMS code: the code of
// the registration serves once more, so only the password is typed.
class TRVSetPwdViewController : public TRVAccountFormViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // The tab the member lands on once the password is set.
    static constexpr int LandingTabIndex = 2;

    using TRVAccountFormViewController::TRVAccountFormViewController;

    QString mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }
    QString captcha() const { return m_captcha; }
    void setCaptcha(const QString& captcha) { m_captcha = captcha; }

    ui::TextField* passwordTextField() const { return m_passwordTextField; }
    ui::Button* confirmButton() const { return m_confirmButton; }

    void confirmButtonTouchDown();
    void refreshButton();

    void TRVDataController_ResetPasswordByPhoneDidFinished(const TRVOutputUIData* data) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;

protected:
    void viewDidLoad() override;

private:
    QString m_mobile;
    QString m_captcha;
    QPointer<ui::Label> m_passwordLabel;
    QPointer<ui::TextField> m_passwordTextField;
    QPointer<ui::Button> m_confirmButton;
};
