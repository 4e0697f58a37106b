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

    // Exactly six characters of any kind; shows nothing.
    static bool checkCaptchaLen(const QString& text);
};
