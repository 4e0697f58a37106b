#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The map of the service points near the user.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVShopMapViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
