#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas login.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVLoginViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
