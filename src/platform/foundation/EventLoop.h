#pragma once

namespace platform {

// True when this thread's loop is Qt's own Unix loop, not glib's (the start-up
// environment chooses it: see StartupEnvironment).
bool usesQtEventLoop();

} // namespace platform
