#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The track-a-shipment screen.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVSearchWaybillViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
