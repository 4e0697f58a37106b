#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland home tab.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVHomeViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
