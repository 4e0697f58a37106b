#include "EventLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QtGlobal>

namespace {

// Set while the application object makes the main thread's loop.
bool mainLoopOnly = false;

// Runs as the application object has been made, its loop with it: later threads
// (and programs this one starts) make theirs without the choice.
void endMainLoopChoice()
{
    if (!mainLoopOnly)
        return;
    mainLoopOnly = false;
    qunsetenv("QT_NO_GLIB");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endMainLoopChoice)

namespace platform {

void chooseEventLoop()
{
    if (qEnvironmentVariableIsSet("QT_NO_GLIB"))
        return;
    qputenv("QT_NO_GLIB", "1");
    mainLoopOnly = true;
}

bool usesQtEventLoop()
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && !dispatcher->inherits("QEventDispatcherGlib");
}

} // namespace platform
