#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

// The base of the Hong Kong, Macau and Taiwan account forms: the shared
// account-form base (facade listener from the view's loading on, the input
// checks and their alert) under the region's name.
class TRVUserInfoViewController_HMT : public TRVAccountFormViewController
{
    Q_OBJECT
public:
    using TRVAccountFormViewController::TRVAccountFormViewController;
};
