#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland member tab.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVMyLanxViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
