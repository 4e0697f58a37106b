/*
 * Passes the one object that TRVRegionScreens::makers() returns to the mainland, HMT and OS
 * registrations in turn, so one call registers all three.
 */
#include "Shell/TRVRegisterRegionScreens.h"

#include "UI/Common/Base/TRVRegionScreens.h"
#include "UI/HKMCTW/TRVScreens_HMT.h"
#include "UI/Mainland/TRVMainlandScreens.h"
#include "UI/Overseas/TRVScreens_OS.h"

void TRVRegisterRegionScreens()
{
    TRVRegionScreens& makers = TRVRegionScreens::makers();
    TRVMainlandScreens::registerMakers(makers);
    TRVScreens_HMT::registerMakers(makers);
    TRVScreens_OS::registerMakers(makers);
}
