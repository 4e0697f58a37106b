#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

// The base of the overseas account forms: the shared account-form base under
// the region's name.
class TRVUserInfoViewController_OS : public TRVAccountFormViewController
{
    Q_OBJECT
public:
    using TRVAccountFormViewController::TRVAccountFormViewController;
};
