/*
 * Answers the order list's questions for overseas: reminding is allowed without condition, and an
 * order or a waybill opens in a new overseas detail page built from its id.
 */
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"

#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

bool TRVMySendViewContrller_OS::remindAllowed() { return true; }

TRVBaseViewController* TRVMySendViewContrller_OS::makeOrderDetail(const QString& orderID)
{
    return new TRVMySendDetailViewController_OS(orderID);
}

TRVBaseViewController* TRVMySendViewContrller_OS::makeWaybillDetail(const QString& waybillID)
{
    return new TRVWaybillDetailViewController_OS(waybillID);
}
