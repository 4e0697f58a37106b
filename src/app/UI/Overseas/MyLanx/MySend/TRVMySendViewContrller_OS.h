#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas order list, opened from the member tab.
// A placeholder until the screen itself is built: the member tab already
// opens it under this name.
class TRVMySendViewContrller_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
