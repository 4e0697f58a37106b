#include "UI/HKMCTW/TRVScreens_HMT.h"

#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/HKMCTW/FillOrder/SubmitSuccessViewController_HMT.h"
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"

namespace TRVScreens_HMT {

void registerMakers(TRVRegionScreens& makers)
{
    makers.orderForms[1] = [] { return new TRVFillOrderViewController_HMT; };
    // The overseas form shows the same screen.
    makers.orderAccepted = [](TRVBaseViewController* shown, const QString& orderID, const QString& bookTime,
                              SubmitSuccedViewDelegate_HMT* delegate) {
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
