/*
 * Plugs this region's screens into the table of makers that the shared code calls. Registration
 * only stores lambdas; no screen is built until one of them runs. Both indexed makers sit in slot
 * 1, the number this region's member tab also passes as its region type.
 */
#include "UI/HKMCTW/TRVScreens_HMT.h"

#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"

#include "DataController/TRVDataControllerManager.h"

namespace TRVScreens_HMT {

void registerMakers(TRVRegionScreens& makers)
{
    makers.orderForms[1] = [] { return new TRVFillOrderViewController_HMT; };
    // Hong Kong's member detail has its own server query; Macau's and Taiwan's is the plain one.
    makers.waybillDetails[1] = [](const QString& waybillID) -> TRVBaseViewController* {
        // Read when a waybill is opened, not at registration, so a later change of country is
        // respected.
        if (TRVDataControllerManager::getInstance().countryCode() == 2)
            return new TRVWaybillDetailViewController_HK(waybillID, 0);
        return new TRVWaybillDetailViewController_MT(waybillID, 0);
    };
    // The overseas form shows the same screen.
    makers.orderAccepted = [](TRVBaseViewController* shown, const QString& orderID, const QString& bookTime,
                              SubmitSuccedViewDelegate_HMT* delegate) {
        // The cast gives null for a null pointer or another class, and a new screen is made then.
        // A fitting screen is reused, and the three setters below replace its earlier order.
        auto* screen = qobject_cast<SubmitSuccessViewController_HMT*>(shown);
        if (!screen)
            screen = new SubmitSuccessViewController_HMT;
        screen->setOrderID(orderID);
        screen->setBookTime(bookTime);
        screen->setDelegate(delegate);
        return screen;
    };
}

} // namespace TRVScreens_HMT
