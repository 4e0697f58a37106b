#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas home tab.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVHomeViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
