#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas list of received shipments.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVReciveViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
