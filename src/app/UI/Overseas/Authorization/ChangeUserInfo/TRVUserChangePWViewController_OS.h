#pragma once

#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"

// The overseas password change: the same form as the other regions', its
// texts from the overseas table.
class TRVUserChangePWViewController_OS : public TRVUserChangePWViewController
{
    Q_OBJECT
public:
    using TRVUserChangePWViewController::TRVUserChangePWViewController;
};
