#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The mainland list of sent shipments.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVSendViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
