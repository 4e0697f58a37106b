#pragma once

#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"

#include <QPointer>
#include "controls/Button.h"
#include "controls/Label.h"
#include "text/TextField.h"


// A forgotten password, reset through instructions mailed to the account's
// e-mail address; after a success the form gives way to a sentence naming the address.
class TRVFindPWByMailViewController : public TRVUserInfoViewController
{
    Q_OBJECT
public:
    // A guest's form.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVUserInfoViewController::TRVUserInfoViewController;

    bool m_bFromFindPWByPhone() const { return m_fromFindPWByPhone; }
    void setM_bFromFindPWByPhone(bool from) { m_fromFindPWByPhone = from; }

    QWidget* contentView() const { return m_content; }
    ui::TextField* userMailTextField() const { return m_txfUserMail; }
    ui::Button* submitButton() const { return m_btnSubmit; }
    ui::Button* findByPhoneButton() const { return m_btnFindByPhone; }
    ui::Label* sendedMailLabel() const { return m_lblSendedMail; }

    void pressFindPW();
    void pressFindPWByPhone();

    void TRVDataController_ResetPasswordByMailDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    bool m_fromFindPWByPhone = true;
    QString m_sentAddress;
    QPointer<QWidget> m_content;
    QPointer<ui::TextField> m_txfUserMail;
    QPointer<ui::Button> m_btnSubmit;
    QPointer<ui::Button> m_btnFindByPhone;
    QPointer<ui::Label> m_lblSendedMail;
};
