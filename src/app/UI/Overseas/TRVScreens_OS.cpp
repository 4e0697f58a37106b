#include "UI/Overseas/TRVScreens_OS.h"

#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"

namespace TRVScreens_OS {

void registerMakers(TRVRegionScreens& makers)
{
    makers.orderForms[2] = [] { return new TRVFillOrderViewController_OS; };
}

} // namespace TRVScreens_OS
