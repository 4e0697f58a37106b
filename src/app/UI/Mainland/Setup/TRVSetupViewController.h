#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland settings tab.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVSetupViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
