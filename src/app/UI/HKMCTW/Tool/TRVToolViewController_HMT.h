#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The tool menu of Hong Kong, Macau and Taiwan.
// A placeholder until the screen itself is built: the home tiles already
// open it under this name.
class TRVToolViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
