/*
 * Enters the makers of the overseas order form and waybill detail at index 2, the same number the
 * overseas member tab passes as its region type.
 */
#include "UI/Overseas/TRVScreens_OS.h"

#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

namespace TRVScreens_OS {

void registerMakers(TRVRegionScreens& makers)
{
    makers.orderForms[2] = [] { return new TRVFillOrderViewController_OS; };
    makers.waybillDetails[2] = [](const QString& waybillID) { return new TRVWaybillDetailViewController_OS(waybillID); };
}

} // namespace TRVScreens_OS
