#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include <QString>

// The base of the mainland forms that edit or recover an account (password
// resets, phone binding, nickname and password changes): the account-form
// base, and the six-character code rule the mainland phone change keeps.
class TRVUserInfoViewController : public TRVAccountFormViewController
{
    Q_OBJECT
public:
    using TRVAccountFormViewController::TRVAccountFormViewController;

    // Exactly six characters of any kind, or the alert "请重新输入验证码".
    bool checkCaptchaLen(const QString& text);
};
