#pragma once

#include "UI/Common/OrderList/TRVOrderListViewController.h"

// The Hong Kong, Macau and Taiwan member's orders: the shared regional order list
// with this region's remind rule and details.
class TRVMySendViewContrller_HMT : public TRVOrderListViewController
{
    Q_OBJECT
public:
    using TRVOrderListViewController::TRVOrderListViewController;

protected:
    bool remindAllowed() override;
    TRVBaseViewController* makeOrderDetail(const QString& orderID) override;
    TRVBaseViewController* makeWaybillDetail(const QString& waybillID) override;
};
