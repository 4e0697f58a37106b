#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"
#include "UI/Mainland/Tool/TRVRangeViewController.h"

namespace TRVFillOrderCompanions {

TRVBaseViewController* makeFreightScreen() { return new TRVFreightViewController; }

TRVBaseViewController* makeRangeScreen() { return new TRVRangeViewController; }

TRVBaseViewController* makeForbiddenScreen() { return new TRVForbiddenViewController; }

TRVBaseViewController* makePrintQRCodeScreen(const QString& orderID)
{
    auto* screen = new TRVPrintQRCodeViewController;
    screen->setOrderId(orderID);
    return screen;
}

// Only the mainland's order detail is built; the other regions' forms open none.
TRVBaseViewController* makeSendDetailScreen(int regionType, const QString& orderID)
{
    return regionType == 0 ? new TRVMySendDetailViewController(orderID) : nullptr;
}

TRVBaseViewController* makeSendListScreen() { return new TRVSendViewController; }

} // namespace TRVFillOrderCompanions
