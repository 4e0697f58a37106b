#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QProcess;

namespace platform {
class ManualScheduler;
}

namespace testing_support {

// The stand-in server's sample member, who owns its sample shipments, cards and messages.
inline const QString kSampleMember = QStringLiteral("100000001");

// One of the stand-in server's sample waybills, with a route.
inline const QString kSampleWaybill = QStringLiteral("612345678901");

// The manual clock of the running test (installed by the shared test main).
platform::ManualScheduler& clock();

// The running test's own home folder (fresh and empty at the start of each test).
QString homeFolder();

// A folder for files a person may want to look at after the run (rendered screens).
QString outputFolder();

// Runs the main event loop until `condition` holds or `timeoutMs` of real time
// pass; answers whether it held. For tests that cross threads or sockets only:
// everything timed by the application is driven by clock().
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
// The limit for an answer that is sure to come: one of thousands of entries,
// or the first that loads the stand-in server's tables, takes seconds under
// the sanitizers on one loaded core. It only ends a run that would never see
// the answer.
constexpr int kLongAnswerMs = 120000;

// Runs the main event loop until `happened` holds, asleep between events: for
// what a worker thread hands to the main thread when it is done. It sets no
// time of its own, however slow the machine; a run that never sees the event
// is ended by the test run's own limit.
void waitForEvent(const std::function<bool()>& happened);

// Runs the main event loop for what is posted now (no clock movement).
void processEvents();

// Runs one test of this program in a process of its own, which starts from
// nothing loaded: for what must hold of a fresh process (which libraries are
// mapped). `test` is its full name, "Suite.DISABLED_Name", so that the normal
// run leaves it out. Answers whether it ran and passed; `output` gets what it
// printed.
bool passesInOwnProcess(const QString& test, QString* output);

// Starts this test program again in `process` to run the one test `test`
// ("Suite.DISABLED_Name"), with `variables` added to its environment. The
// child runs that test whatever share of the cases ctest gave this run.
void startTestInOwnProcess(QProcess& process, const QString& test,
                           std::initializer_list<std::pair<const char*, QString>> variables = {});

// Whether this process has mapped a file whose name contains `name`.
bool libraryMapped(const QString& name);

// Path of a fixture file under tests/ ("core/fixtures/reply.bin").
QString fixture(const QString& relativePath);

} // namespace testing_support
