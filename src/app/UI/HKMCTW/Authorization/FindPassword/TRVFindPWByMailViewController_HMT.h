#pragma once

#include "UI/HKMCTW/Authorization/TRVUserInfoViewController_HMT.h"

#include "controls/Button.h"
#include "table/TableView.h"
#include "text/TextField.h"

#include <QPointer>

namespace ui {
class Button;
class TextField;
} // namespace ui

// A forgotten password of Hong Kong, Macau or Taiwan, reset through the
// e-mail address bound to the account; the server's answer is shown, success
// or failure. A button goes back to the reset by SMS code.
class TRVFindPWByMailViewController_HMT : public TRVUserInfoViewController_HMT
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVUserInfoViewController_HMT::TRVUserInfoViewController_HMT;
    ~TRVFindPWByMailViewController_HMT() override;

    bool m_bFromFindPWByPhone() const { return m_fromPhone; }
    void setM_bFromFindPWByPhone(bool fromPhone) { m_fromPhone = fromPhone; }
    ui::TextField* m_txfUserMail() const { return m_mail; }
    ui::Button* m_btnSubmit() const { return m_submit; }
    ui::Button* m_btnFindByPhone() const { return m_byPhone; }

    void pressFindPW();
    void pressFindPWByPhone();

    void TRVDataController_ResetPasswordByMailDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    bool m_fromPhone = true;
    QPointer<ui::TextField> m_mail;
    QPointer<ui::Button> m_submit;
    QPointer<ui::Button> m_byPhone;
};
