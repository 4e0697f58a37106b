#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The login of Hong Kong, Macau and Taiwan.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVLoginViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
