/*
 * Builds screens of other features and returns them as the base controller type, so callers need
 * no knowledge of the concrete classes. No screen gets a parent or is shown here: both are left to
 * the caller.
 */
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/HKMCTW/MyLanx/MySend/MySendDetail/TRVMySendDetailViewController_HMT.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"

namespace TRVFillOrderCompanions {

TRVBaseViewController* makeFreightScreen() { return new TRVFreightViewController; }

TRVBaseViewController* makeRangeScreen() { return new TRVRangeViewController; }

TRVBaseViewController* makeForbiddenScreen() { return new TRVForbiddenViewController; }

TRVBaseViewController* makePrintQRCodeScreen(const QString& orderID)
{
    auto* screen = new TRVPrintQRCodeViewController;
    // The order number is set before the screen is handed out, so the caller can push it straight
    // away.
    screen->setOrderId(orderID);
    return screen;
}

// An unknown region gives null, so callers must test the result. Region 2 yields the overseas
// details, region 3 yields null, and the form then pushes nothing.
TRVBaseViewController* makeSendDetailScreen(int regionType, const QString& orderID)
{
    switch (regionType) {
    case 0:
        return new TRVMySendDetailViewController(orderID);
    case 1:
        return new TRVMySendDetailViewController_HMT(orderID);
    case 2:
        return new TRVMySendDetailViewController_OS(orderID);
    default:
        return nullptr;
    }
}

TRVBaseViewController* makeSendListScreen() { return new TRVSendViewController; }

} // namespace TRVFillOrderCompanions
