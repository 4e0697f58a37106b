#pragma once

namespace platform {

// Gives the main thread Qt's own Unix event loop instead of glib's. Call it
// before the application object exists (a later call does nothing). glib's
// loop wakes itself with a system call for every event posted to it, and every
// widget made or shown posts one; Qt's loop wakes once for all the events
// posted before it runs. The loop is handed to Qt as an object, not chosen
// through QT_NO_GLIB, so the environment stays as the start-up step left it and
// threads started later keep glib's loop, under which a worker's connection is
// back in its pool by the time its next request starts.
void useQtEventLoopOnMainThread();

// True when this thread's loop is Qt's own Unix loop, not glib's.
bool usesQtEventLoop();

} // namespace platform
