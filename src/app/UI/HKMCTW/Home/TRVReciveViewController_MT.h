#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The list of received shipments of Macau and Taiwan.
// A placeholder until the screen itself is built: the home tiles already
// open it under this name.
class TRVReciveViewController_MT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
