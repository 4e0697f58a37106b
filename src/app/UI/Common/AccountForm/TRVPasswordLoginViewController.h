#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/View.h"
#include "text/TextField.h"

#include <QPointer>

#include <functional>

namespace ui {
class Button;
class ImageView;
class View;
} // namespace ui

// Where a login of one region leads: the screen "忘记密码?" pushes and the
// registration "注册" pushes (told that it comes from a login).
struct TRVLoginPolicy
{
    std::function<TRVBaseViewController*()> forgotPassword;
    std::function<TRVBaseViewController*()> registration;
};

// The login by account (mobile number or e-mail) and password, presented by
// the shell in a stack of its own: the regions outside the mainland have this
// one panel only. The button turns red once both fields hold text but always
// reacts; a success or the back button dismisses the whole presented stack.
class TRVPasswordLoginViewController : public TRVAccountFormViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static inline const QColor kNotReady{118, 118, 118};

    explicit TRVPasswordLoginViewController(TRVLoginPolicy policy, QObject* parent = nullptr);
    ~TRVPasswordLoginViewController() override;

    ui::View* m_viewContent() const { return m_content; }
    ui::TextField* m_txfUserName() const { return m_userName; }
    ui::TextField* m_txfPassword() const { return m_password; }
    ui::Button* m_btnLogin() const { return m_login; }
    ui::Button* m_btnForgetPW() const { return m_forget; }
    ui::ImageView* m_imageUserName() const { return m_userNameIcon; }
    ui::ImageView* m_imagePassword() const { return m_passwordIcon; }

    void pressSureButton();
    void pressForgetPW();
    void pressRegisterByPhone();
    void backBarButtonTouched() override;
    void updateTextFieldImage();

    bool shouldChangeCharacters(ui::TextField* field, int location, int length,
                                const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;

    void TRVDataController_LoginDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    void endEditing();

    TRVLoginPolicy m_policy;
    QPointer<ui::View> m_content;
    QPointer<ui::ImageView> m_userNameIcon;
    QPointer<ui::ImageView> m_passwordIcon;
    QPointer<ui::TextField> m_userName;
    QPointer<ui::TextField> m_password;
    QPointer<ui::Button> m_login;
    QPointer<ui::Button> m_forget;
};
