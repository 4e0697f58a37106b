#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/View.h"
#include "text/TextField.h"

#include <QPointer>

namespace ui {
class Button;
class Label;
} // namespace ui

// The registration form of the regions outside the mainland: the account
// (a mobile number, or an e-mail address overseas), the SMS-code row where
// the region asks for a code, the password with its eye and hint, "注册", and
// the bar button "登录" (back to the login it came from, else a new login).
// The hint is only shown: no password rule is checked. What is asked and
// sent is the region's.
class TRVRegisterFormViewController : public TRVAccountFormViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVAccountFormViewController::TRVAccountFormViewController;

    bool m_bFromLogin() const { return m_fromLogin; }
    void setM_bFromLogin(bool fromLogin) { m_fromLogin = fromLogin; }
    bool PWVisible() const { return m_pwVisible; }

    ui::TextField* m_txfUserPhone() const { return m_userPhone; }
    // The code row's field and button; none on a form without the row.
    ui::TextField* m_txfCaptcha() const { return m_captcha; }
    ui::TextField* m_txfUserPW() const { return m_password; }
    ui::Button* m_btnCaptcha() const { return m_captchaButton; }
    ui::Button* m_btnSubmit() const { return m_submit; }
    ui::Button* m_btnPWVisible() const { return m_eye; }
    ui::Label* m_lbUserPhone() const { return m_userPhoneLabel; }

    void setPWVisible(bool visible);
    void pressChangePWVisible() { setPWVisible(!m_pwVisible); }
    void pressLoginNow();
    virtual void pressRegisterNow() = 0;

    bool shouldReturn(ui::TextField* field) override;

protected:
    // Whether the form has the SMS-code row (field and send-code button).
    virtual bool hasCodeRow() const { return true; }
    // The account row's label and placeholder ("手机号" on a phone registration).
    virtual QString accountLabel() const = 0;
    virtual QString accountPlaceholder() const = 0;
    // A login screen of the region, pushed when the form did not come from one.
    virtual TRVBaseViewController* newLogin() const = 0;
    void viewDidLoad() override;
    // The missing fields' names joined by "," and "必填", shown as a notice; false when one is missing.
    bool checkFilled(const QList<QPair<QString, QString>>& fields);

private:
    bool m_fromLogin = false;
    bool m_pwVisible = false;
    QPointer<ui::Label> m_userPhoneLabel;
    QPointer<ui::TextField> m_userPhone;
    QPointer<ui::TextField> m_captcha;
    QPointer<ui::TextField> m_password;
    QPointer<ui::Button> m_captchaButton;
    QPointer<ui::Button> m_submit;
    QPointer<ui::Button> m_eye;
};
