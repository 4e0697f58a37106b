#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The service introduction of Hong Kong, Macau, Taiwan and overseas.
// A placeholder until the screen itself is built: the home tiles already
// open it under this name.
class TRVServiceViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
