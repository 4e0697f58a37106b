#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The message tab while no member is logged in: it invites the user to log in.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVNotifyLoginViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
