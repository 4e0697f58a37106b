#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas order form.
// A placeholder until the screen itself is built: the tools already open it
// under this name.
class TRVFillOrderViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
