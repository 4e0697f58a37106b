#pragma once

struct TRVRegionScreens;

// Hong Kong, Macau and Taiwan's screens that the shared engines open: the
// order form and the screen after an accepted order of the regional form.
namespace TRVScreens_HMT {

void registerMakers(TRVRegionScreens& makers);

} // namespace TRVScreens_HMT
