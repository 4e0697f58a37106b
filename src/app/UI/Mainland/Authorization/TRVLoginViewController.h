/*
 * Declares a login form that holds both its panels at once and lets a segmented control choose the
 * visible one. The touch methods start requests or lead to other pages, the DidFinished overrides
 * take the answers, and the text field overrides keep the buttons in step with the input. Most of
 * the methods work on views that viewDidLoad creates, so the page has to be loaded before they are
 * called.
 */
#pragma once

#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"
#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "text/TextField.h"

#include <QPointer>
#include <QString>
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/SegmentedControl.h"


// The mainland login, presented by the shell in a stack of its own: by
// account (mobile number or e-mail) and password, or by mobile number and an
// SMS code, one panel each. It leads to the registration and to the password
// reset; every way out dismisses the whole presented stack.
class TRVLoginViewController : public TRVAccountFormViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    // The model text of a login the Discover tab asked for.
    static constexpr const char* DiscoverModel = "2";

    explicit TRVLoginViewController(QObject* parent = nullptr);

    // Empty by default, which matches no model. It is read when a password login succeeds, so it
    // has to be set before then; a value equal to DiscoverModel makes that login post
    // LoginSuccess.
    QString modelStr() const { return m_modelStr; }
    void setModelStr(const QString& model) { m_modelStr = model; }

    // The view accessors return null until viewDidLoad has built the panels, and again after a
    // widget is destroyed.
    ui::SegmentedControl* segmentedControl() const { return m_segmentedControl; }
    QWidget* loginByPwdView() const { return m_loginByPwdView; }
    QWidget* loginByCaptchaView() const { return m_loginByCaptchaView; }
    ui::TextField* pwdAccountTextField() const { return m_pwdAccountTextField; }
    ui::TextField* pwdPasswordTextField() const { return m_pwdPasswordTextField; }
    ui::Button* pwdLoginButton() const { return m_pwdLoginButton; }
    ui::Button* pwdForgetButton() const { return m_pwdForgetButton; }
    ui::TextField* captchaAccountTextField() const { return m_captchaAccountTextField; }
    ui::TextField* captchaPasswordTextField() const { return m_captchaPasswordTextField; }
    ui::Button* captchaButton() const { return m_captchaButton; }
    ui::Button* captchaLoginButton() const { return m_captchaLoginButton; }
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void segmentedControlValueChanged();
    // This and the two login methods below check the selected segment themselves, so a call that
    // belongs to the hidden panel does nothing.
    void captchaButtonTouchDown();
    void loginByCaptchaButtonTouchDown();
    void loginByPwdButtonTouchDown();
    void forgetButtonTouchDown();
    void registerByPhoneButtonTouchDown();
    void backButtonTouchedDown();
    void refreshButton();

    void TRVDataController_GetLoginCaptchaWithoutPwdDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LoginByCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LoginDidFinished(const TRVOutputUIData* data) override;

    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    // Called once, from viewDidLoad; a second call would lay a new set of widgets over the first
    // and point the members at the new ones.
    void buildPanels();
    void endEditing();
    void dismissLogin();

    QString m_modelStr;
    // Belongs to the code panel alone. Switching panels does not stop it.
    TRVCaptchaButtonCountdown m_countdown;
    // Non-owning: the widgets belong to their Qt parents, the root view or a panel, and these
    // pointers turn null when they go.
    QPointer<ui::SegmentedControl> m_segmentedControl;
    QPointer<QWidget> m_loginByPwdView;
    QPointer<QWidget> m_loginByCaptchaView;
    QPointer<ui::ImageView> m_pwdAccountImageView;
    QPointer<ui::ImageView> m_pwdPasswordImageView;
    QPointer<ui::ImageView> m_captchaAccountImageView;
    QPointer<ui::ImageView> m_captchaPasswordImageView;
    QPointer<ui::TextField> m_pwdAccountTextField;
    QPointer<ui::TextField> m_pwdPasswordTextField;
    QPointer<ui::Button> m_pwdLoginButton;
    QPointer<ui::Button> m_pwdForgetButton;
    QPointer<ui::TextField> m_captchaAccountTextField;
    QPointer<ui::TextField> m_captchaPasswordTextField;
    QPointer<ui::Button> m_captchaButton;
    QPointer<ui::Button> m_captchaLoginButton;
};
