#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland discover tab.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVExplorerViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
