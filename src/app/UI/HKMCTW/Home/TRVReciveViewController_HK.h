#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The list of received shipments of Hong Kong, Macau and Taiwan.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVReciveViewController_HK : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
