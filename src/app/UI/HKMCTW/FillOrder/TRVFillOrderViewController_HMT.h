#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The Hong Kong, Macau and Taiwan order form.
// A placeholder until the screen itself is built: the tools already open it
// under this name.
class TRVFillOrderViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
