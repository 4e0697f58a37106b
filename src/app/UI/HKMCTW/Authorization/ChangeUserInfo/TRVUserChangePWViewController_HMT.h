#pragma once

#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"

// The password change of Hong Kong, Macau and Taiwan: the same form as the
// mainland's (old and new password, the eye on the new one), its texts from
// the region's table.
class TRVUserChangePWViewController_HMT : public TRVUserChangePWViewController
{
    Q_OBJECT
public:
    using TRVUserChangePWViewController::TRVUserChangePWViewController;
};
