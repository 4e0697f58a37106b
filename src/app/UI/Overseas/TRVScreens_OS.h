#pragma once

struct TRVRegionScreens;

// The overseas screens that the shared engines open: the order form.
namespace TRVScreens_OS {

void registerMakers(TRVRegionScreens& makers);

} // namespace TRVScreens_OS
