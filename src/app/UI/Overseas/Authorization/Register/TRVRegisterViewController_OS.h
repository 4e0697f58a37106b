#pragma once

#include "UI/Common/AccountForm/TRVRegisterFormViewController.h"
#include "UI/Overseas/Authorization/TRVUserInfoViewController_OS.h"

// The overseas registration by e-mail address and password; no SMS code is
// asked for or sent. A success closes the whole login stack, the new member
// logged in.
class TRVRegisterViewController_OS : public TRVRegisterFormViewController
{
    Q_OBJECT
public:
    using TRVRegisterFormViewController::TRVRegisterFormViewController;
    ~TRVRegisterViewController_OS() override;

    void pressRegisterNow() override;

    void TRVDataController_OS_RegistDidFinished(const TRVOutputUIData* data) override;

protected:
    bool hasCodeRow() const override { return false; }
    QString accountLabel() const override;
    QString accountPlaceholder() const override;
    TRVBaseViewController* newLogin() const override;
};
