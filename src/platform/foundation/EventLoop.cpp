/*
 * Tells which kind of event dispatcher the calling thread has; a thread without one answers false.
 */
#include "EventLoop.h"

#include <QAbstractEventDispatcher>

namespace platform {

bool usesQtEventLoop()
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && !dispatcher->inherits("QEventDispatcherGlib");
}

} // namespace platform
