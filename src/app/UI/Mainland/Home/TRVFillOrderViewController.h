#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland order form.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVFillOrderViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
