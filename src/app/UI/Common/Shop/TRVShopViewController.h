#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The base of every service-point screen: a facade listener from the moment
// its view loads.
class TRVShopViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // Service points, for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVBaseViewController::TRVBaseViewController;

protected:
    void viewDidLoad() override;
};
