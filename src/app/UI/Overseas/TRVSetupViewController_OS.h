#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas settings tab.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVSetupViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
