#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland list of received shipments.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVReciveViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
