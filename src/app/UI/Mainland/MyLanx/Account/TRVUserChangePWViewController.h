#pragma once

#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"

#include "text/TextField.h"

#include <QPointer>
#include "controls/Button.h"


// Changes the logged-in member's password: the old one and the new one, which
// an eye button shows or hides.
class TRVUserChangePWViewController : public TRVUserInfoViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    using TRVUserInfoViewController::TRVUserInfoViewController;

    ui::TextField* oldPasswordTextField() const { return m_txfOldPW; }
    ui::TextField* newPasswordTextField() const { return m_txfNewPW; }
    ui::Button* pwVisibleButton() const { return m_btnPWVisible; }
    ui::Button* submitButton() const { return m_btnSubmit; }
    bool isPWVisible() const { return m_PWVisible; }

    void setPWVisible(bool visible);
    void pressChangePWVisible() { setPWVisible(!m_PWVisible); }
    // The empty fields' names followed by "必填" in an alert; false when any is empty.
    bool checkPassword();
    void pressChangePW();

    void TRVDataController_UpdatePasswordDidFinished(const TRVOutputUIData* data) override;
    bool shouldReturn(ui::TextField* field) override;

protected:
    void viewDidLoad() override;

private:
    bool m_PWVisible = false;
    QPointer<ui::TextField> m_txfOldPW;
    QPointer<ui::TextField> m_txfNewPW;
    QPointer<ui::Button> m_btnPWVisible;
    QPointer<ui::Button> m_btnSubmit;
};
