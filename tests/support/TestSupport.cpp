/*
 * Gives tests their clock and home folder, ways to turn the event loop until something has
 * happened, and a way to run a single test in a child process. The clock and home are set by the
 * listener in the test main before each test. The waiting functions run in real time and do not
 * advance the manual clock.
 */
#include "TestSupport.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace testing_support {

namespace detail {
// Not owned here: the listener sets it as a test starts and clears it as the test ends, so clock()
// may only be called in between.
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

// The condition is checked before any event is handled, so one that already holds returns at once.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    auto turn = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents alone leaves objects passed to deleteLater alive when no outer loop is
        // running, so their deletion is delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    while (!condition()) {
        if (deadline.hasExpired()) {
            // A long turn of the loop (a stand-in server on this thread that
            // answered slowly) may have used up the time with the answer in
            // hand: its notice is delivered by one more turn.
            turn();
            return condition();
        }
        turn();
        QThread::usleep(200);
    }
    return true;
}

// There is no time limit, and each turn sleeps until an event arrives. Use it only for a condition
// that an event will make true.
void waitForEvent(const std::function<bool()>& happened)
{
    while (!happened()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void processEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString fixture(const QString& relativePath) { return QStringLiteral(TRV_TEST_FIXTURES_ROOT "/") + relativePath; }

void startTestInOwnProcess(QProcess& process, const QString& test,
                           std::initializer_list<std::pair<const char*, QString>> variables)
{
    // A share of a sharded run would hand the one test to another share.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(variable));
    // Inserted after the removals, so a variable the caller passes wins over an inherited one.
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), value);
    process.setProcessEnvironment(environment);
    // Running disabled tests too lets the child run a test whose DISABLED_ name keeps it out of
    // ordinary runs.
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + test, QStringLiteral("--gtest_also_run_disabled_tests")});
}

bool passesInOwnProcess(const QString& test, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    startTestInOwnProcess(process, test);
    const bool finished = process.waitForFinished(120000);
    const QByteArray printed = process.readAll();
    if (output)
        *output = QString::fromLocal8Bit(printed);
    // The exit code is not enough: a filter that matches no test also exits with 0, but prints 0
    // tests passed.
    return finished && process.exitCode() == 0 && printed.contains("[  PASSED  ] 1 test");
}

// Looks for `name` anywhere in this process's memory map, so part of a file name will do. The
// result is also false when the map cannot be opened.
bool libraryMapped(const QString& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(maps.readAll()).contains(name);
}

} // namespace testing_support
