#pragma once

#include "UI/Common/AccountForm/TRVPasswordLoginViewController.h"
#include "UI/Overseas/Authorization/TRVUserInfoViewController_OS.h"

// The overseas login, a TRVUserInfoViewController_OS form: the password
// panel; "忘记密码?" leads to the reset by e-mail (overseas members have no
// reset by SMS code), "注册" to the registration by e-mail.
class TRVLoginViewController_OS : public TRVPasswordLoginViewController
{
    Q_OBJECT
public:
    explicit TRVLoginViewController_OS(QObject* parent = nullptr);
};
