#include "core/FontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <thread>

namespace ui {

namespace {

// 0: never begun, 1: reading, 2: read. An atomic alone, with nothing to destroy:
// the reading's thread is left to finish on its own, and a process that ends
// meanwhile simply ends it.
std::atomic<int> reading{0};

} // namespace

void prepareFontsInBackground()
{
    int never = 0;
    if (!reading.compare_exchange_strong(never, 1))
        return;
    std::thread([] {
        FcInit();
        reading.store(2);
        reading.notify_all();
    }).detach();
}

void waitForFontsPrepared()
{
    for (int now = reading.load(); now == 1; now = reading.load())
        reading.wait(now);
}

} // namespace ui
