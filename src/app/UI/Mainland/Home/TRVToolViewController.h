#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The tools page.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVToolViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
