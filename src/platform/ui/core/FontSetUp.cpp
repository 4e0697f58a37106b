#include "core/FontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <thread>

namespace ui {

// Fontconfig makes its current configuration once for the process, atomically:
// should Qt ask for a font while this thread is still reading, Qt reads one of
// its own and the slower of the two is dropped, so nothing waits on the thread.
// It is left to finish on its own: a process that ends meanwhile simply ends it.
void prepareFontsInBackground()
{
    static std::atomic_flag started = ATOMIC_FLAG_INIT;
    if (started.test_and_set())
        return;
    std::thread([] { FcInit(); }).detach();
}

} // namespace ui
