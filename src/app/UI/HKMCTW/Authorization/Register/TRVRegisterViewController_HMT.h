#pragma once

#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"
#include "UI/Common/AccountForm/TRVRegisterFormViewController.h"

// The Hong Kong, Macau and Taiwan registration by mobile number, SMS code and
// password, with the number's region taken from the device's country. The
// code button counts down 60 s with the bare number; a success goes back to
// the login below, the new member already logged in.
class TRVRegisterViewController_HMT : public TRVRegisterFormViewController
{
    Q_OBJECT
public:
    using TRVRegisterFormViewController::TRVRegisterFormViewController;
    ~TRVRegisterViewController_HMT() override;

    bool isCountingDown() const { return m_countdown.isRunning(); }

    void pressGetCaptcha();
    void pressRegisterNow() override;

    void TRVDataController_GetRegistCaptchaDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_RegistDidFinished(const TRVOutputUIData* data) override;

protected:
    QString accountLabel() const override;
    QString accountPlaceholder() const override;
    TRVBaseViewController* newLogin() const override;
    void viewDidLoad() override;

private:
    TRVCaptchaButtonCountdown m_countdown{TRVAccountFormRules::CodeButtonPolicy::bareNumber()};
    TRVAnswerTickets m_codeTickets;
};
