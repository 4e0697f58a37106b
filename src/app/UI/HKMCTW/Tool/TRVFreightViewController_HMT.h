#pragma once

#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"

// The Hong Kong, Macau and Taiwan freight query, which the tools pages open.
// Until its own rows (a typed weight, the goods type across borders) are
// built it is the mainland freight query under this name.
class TRVFreightViewController_HMT : public TRVFreightViewController
{
    Q_OBJECT
public:
    using TRVFreightViewController::TRVFreightViewController;
};
