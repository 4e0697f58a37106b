/*
 * Declares a form with a region picker, three text fields and buttons for the code, the submit,
 * the password's visibility and the way to the e-mail reset. The press methods take the user's
 * actions, while edits and alert choices arrive through the two delegate interfaces. Answers from
 * the data controller come back through the two DidFinished overrides. One countdown member
 * carries the wait on the code button.
 */
#pragma once

#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"
#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"

#include "overlays/AlertView.h"
#include "text/TextField.h"

#include <QPointer>
#include "controls/Button.h"
#include "controls/Label.h"

#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"

// A forgotten password, reset with an SMS code to the account's mobile number
// (mainland, Hong Kong, Macau or Taiwan). Leads to the reset by e-mail.
class TRVFindPWByPhoneViewController : public TRVUserInfoViewController,
                                       public ui::TextFieldDelegate,
                                       public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int ResetAlertTag = 2909;

    explicit TRVFindPWByPhoneViewController(QObject* parent = nullptr);

    // The view accessors hand out what the QPointers hold: null until a view is assigned, and null
    // again once Qt has destroyed it.
    ui::TextField* userPhoneTextField() const { return m_txfUserPhone; }
    ui::TextField* captchaTextField() const { return m_txfCaptcha; }
    ui::TextField* newPasswordTextField() const { return m_txfPWNew; }
    ui::Button* captchaButton() const { return m_btnCaptcha; }
    ui::Button* submitButton() const { return m_btnSubmit; }
    ui::Button* pwVisibleButton() const { return m_btnPWVisible; }
    TRVMobileRegionPicker* regionPicker() const { return m_regionPicker; }
    bool isPWVisible() const { return m_PWVisible; }
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void setPWVisible(bool visible);
    // Flips the present state by way of setPWVisible. The flag starts false, so the first press
    // asks for true.
    void pressChangePWVisible() { setPWVisible(!m_PWVisible); }
    void pressCaptchaBtn();
    void pressSubmit();
    void pressFindByMail();
    void refreshButton();

    void TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ResetPasswordByPhoneDidFinished(const TRVOutputUIData* data) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

protected:
    void viewDidLoad() override;

private:
    TRVCaptchaButtonCountdown m_countdown;
    bool m_PWVisible = false;
    // These pointers watch the widgets and do not own them; destroying this controller deletes no
    // widget through them.
    QPointer<TRVMobileRegionPicker> m_regionPicker;
    QPointer<ui::TextField> m_txfUserPhone;
    QPointer<ui::TextField> m_txfCaptcha;
    QPointer<ui::TextField> m_txfPWNew;
    QPointer<ui::Button> m_btnPWVisible;
    QPointer<ui::Button> m_btnCaptcha;
    QPointer<ui::Button> m_btnSubmit;
    QPointer<ui::Button> m_btnFPWMail;
};
