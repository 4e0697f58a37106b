/*
 * Supplies this region's choices to the shared order list. The country code is read again on each
 * call, so a changed code takes effect with the next screen opened.
 */
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"

#include "DataController/TRVDataControllerManager.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"

// Hong Kong members are never offered the reminder.
bool TRVMySendViewContrller_HMT::remindAllowed() { return DCManager().countryCode() != 2; }

TRVBaseViewController* TRVMySendViewContrller_HMT::makeOrderDetail(const QString& orderID)
{
    return new TRVMySendDetailViewController_HMT(orderID);
}

TRVBaseViewController* TRVMySendViewContrller_HMT::makeWaybillDetail(const QString& waybillID)
{
    // A code other than 2 falls through to the Macau and Taiwan screen.
    if (DCManager().countryCode() == 2)
        return new TRVWaybillDetailViewController_HK(waybillID, 1);
    return new TRVWaybillDetailViewController_MT(waybillID, 1);
}
