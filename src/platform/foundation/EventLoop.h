#pragma once

namespace platform {

// Chooses the main thread's event loop; call it before the application object
// exists. Qt's default loop on Linux (glib's) wakes itself with a system call for
// every event posted to it, and every widget made or shown posts one: a list
// opening on ten rows of cells paid ~200 such calls. Qt's own Unix loop wakes
// once for all the events posted before it runs: the main thread runs on it.
// Threads started later keep glib's loop (the network workers reuse their
// connections in the order it gives). An explicit QT_NO_GLIB is left as it is.
void chooseEventLoop();

// True when this thread's loop is Qt's own Unix loop, not glib's.
bool usesQtEventLoop();

} // namespace platform
