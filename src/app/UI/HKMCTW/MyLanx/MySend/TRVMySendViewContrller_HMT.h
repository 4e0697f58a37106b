#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The Hong Kong, Macau and Taiwan order list, opened from the member tab.
// A placeholder until the screen itself is built: the member tab already
// opens it under this name.
class TRVMySendViewContrller_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
