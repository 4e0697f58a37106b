#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The message centre, the message tab of every region while a member is logged in.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVNotificationViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;
};
