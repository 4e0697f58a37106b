#pragma once

#include "UI/Common/AccountForm/TRVPasswordLoginViewController.h"

// The login of Hong Kong, Macau and Taiwan: the password panel; "忘记密码?"
// leads to the reset by SMS code, "注册" to the registration by mobile number.
class TRVLoginViewController_HMT : public TRVPasswordLoginViewController
{
    Q_OBJECT
public:
    explicit TRVLoginViewController_HMT(QObject* parent = nullptr);
};
