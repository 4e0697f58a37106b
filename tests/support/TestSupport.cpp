#include "TestSupport.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace testing_support {

namespace detail {
platform::ManualScheduler* currentClock = nullptr;
QString currentHome;
} // namespace detail

platform::ManualScheduler& clock() { return *detail::currentClock; }

QString homeFolder() { return detail::currentHome; }

QString outputFolder()
{
    const QString path = QStringLiteral(TRV_TEST_OUTPUT_ROOT);
    QDir().mkpath(path);
    return path;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    return true;
}

void processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString fixture(const QString& relativePath) { return QStringLiteral(TRV_TEST_FIXTURES_ROOT "/") + relativePath; }

} // namespace testing_support
