#include "EventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QtGui/private/qunixeventdispatcher_qpa_p.h>

namespace platform {

void useQtEventLoopOnMainThread()
{
    if (QCoreApplication::instance() || QAbstractEventDispatcher::instance())
        return;
    // The platform plugins' own loop on Unix: Qt's, which also hands the window
    // system's events to the application as it turns.
    QCoreApplication::setEventDispatcher(new QUnixEventDispatcherQPA);
}

bool usesQtEventLoop()
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && !dispatcher->inherits("QEventDispatcherGlib");
}

} // namespace platform
