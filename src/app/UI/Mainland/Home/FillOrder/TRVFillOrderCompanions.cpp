#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"

#include "UI/Common/Base/TRVBaseViewController.h"

// Each companion is opened by its class name once its header is in the tree.
#if __has_include("UI/Mainland/Tool/Freight/TRVFreightViewController.h")
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"
#define TRV_HAS_FREIGHT 1
#endif
#if __has_include("UI/Mainland/Tool/TRVRangeViewController.h")
#include "UI/Mainland/Tool/TRVRangeViewController.h"
#define TRV_HAS_RANGE 1
#endif
#if __has_include("UI/Mainland/Tool/TRVForbiddenViewController.h")
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"
#define TRV_HAS_FORBIDDEN 1
#endif
#if __has_include("UI/Mainland/Send/TRVPrintQRCodeViewController.h")
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#define TRV_HAS_PRINT_QR 1
#endif
#if __has_include("UI/Mainland/Send/TRVSendViewController.h")
#include "UI/Mainland/Send/TRVSendViewController.h"
#else
#include "UI/Mainland/Home/TRVSendViewController.h"
#endif
#if __has_include("UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h")
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#define TRV_HAS_SEND_DETAIL 1
#endif
#if __has_include("UI/HKMCTW/MyLanx/MySend/TRVMySendDetailViewController_HMT.h")
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendDetailViewController_HMT.h"
#define TRV_HAS_SEND_DETAIL_HMT 1
#endif
#if __has_include("UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h")
#include "UI/Overseas/MyLanx/MySend/TRVMySendDetailViewController_OS.h"
#define TRV_HAS_SEND_DETAIL_OS 1
#endif

namespace TRVFillOrderCompanions {

TRVBaseViewController* makeFreightScreen()
{
#ifdef TRV_HAS_FREIGHT
    return new TRVFreightViewController;
#else
    return nullptr;
#endif
}

TRVBaseViewController* makeRangeScreen()
{
#ifdef TRV_HAS_RANGE
    return new TRVRangeViewController;
#else
    return nullptr;
#endif
}

TRVBaseViewController* makeForbiddenScreen()
{
#ifdef TRV_HAS_FORBIDDEN
    return new TRVForbiddenViewController;
#else
    return nullptr;
#endif
}

TRVBaseViewController* makePrintQRCodeScreen(const QString& orderID)
{
#ifdef TRV_HAS_PRINT_QR
    auto* screen = new TRVPrintQRCodeViewController;
    screen->setOrderId(orderID);
    return screen;
#else
    Q_UNUSED(orderID);
    return nullptr;
#endif
}

TRVBaseViewController* makeSendDetailScreen(int regionType, const QString& orderID)
{
    Q_UNUSED(orderID);
    switch (regionType) {
#ifdef TRV_HAS_SEND_DETAIL
    case 0:
        return new TRVMySendDetailViewController(orderID);
#endif
#ifdef TRV_HAS_SEND_DETAIL_HMT
    case 1:
        return new TRVMySendDetailViewController_HMT(orderID);
#endif
#ifdef TRV_HAS_SEND_DETAIL_OS
    case 2:
        return new TRVMySendDetailViewController_OS(orderID);
#endif
    default:
        return nullptr;
    }
}

TRVBaseViewController* makeSendListScreen() { return new TRVSendViewController; }

} // namespace TRVFillOrderCompanions
