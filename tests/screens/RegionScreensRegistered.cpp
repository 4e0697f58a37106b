// The screen tests open screens without the application's start-up: the regions
// hand in the screens the shared engines open before any test runs, as the
// application does when it starts.
#include "Shell/TRVRegisterRegionScreens.h"

namespace {

const bool regionScreensRegistered = [] {
    TRVRegisterRegionScreens();
    return true;
}();

} // namespace
