#pragma once

struct TRVRegionScreens;

// The mainland's screens that the shared engines open: its order form, the
// tools an order form's panel opens and the service point screens.
namespace TRVMainlandScreens {

void registerMakers(TRVRegionScreens& makers);

} // namespace TRVMainlandScreens
