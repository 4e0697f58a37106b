// The shared main of every test executable.
#include "TestSupport.h"

#include "StartupEnvironment.h"
#include "Folders.h"
#include "Scheduler.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

#include <sys/statvfs.h>

#ifdef TRV_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <memory>
#include <optional>

namespace testing_support::detail {
extern platform::ManualScheduler* currentClock;
extern QString currentHome;
} // namespace testing_support::detail

namespace {

// The folder the homes go in (folderForHomes), and what TMPDIR said as the program started.
QString systemTemp;
std::optional<QByteArray> startTMPDIR;

// The home of the test under way, for a program that ends in the middle of one,
// and the last test's, which a setting flushed as the program ends would bring back.
QString homeInUse;
QString lastHome;

// Where the tests' homes go. The application and the stand-in server sync their tables and
// files to disk as they write them (SQLite's commits, QSaveFile), as they must for a member's
// data; a test writes thousands of times, and on a disk busy with a build each sync waits.
// The homes go in memory (/dev/shm) when the machine has room there, unless TMPDIR names a
// folder of its own; nothing a test checks depends on the data outliving the machine.
QString folderForHomes()
{
    if (qEnvironmentVariableIsSet("TMPDIR"))
        return QDir::tempPath();
    const QByteArray memory("/dev/shm");
    struct statvfs room {};
    constexpr unsigned long long kEnough = 2ULL << 30;
    if (statvfs(memory.constData(), &room) == 0 &&
        static_cast<unsigned long long>(room.f_bavail) * room.f_frsize >= kEnough &&
        QFileInfo(QString::fromLatin1(memory)).isWritable())
        return QString::fromLatin1(memory);
    return QDir::tempPath();
}

void restoreTMPDIR()
{
    if (startTMPDIR)
        qputenv("TMPDIR", *startTMPDIR);
    else
        qunsetenv("TMPDIR");
}

// Before each test: a fresh home folder and a fresh manual clock; after it,
// both go. The home holds the test's temporary folder too (TMPDIR), so that
// what the test makes there, and what a process it starts makes there (a
// child it kills cannot clean up), goes with the home.
class PerTestEnvironment : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_home = std::make_unique<QTemporaryDir>(systemTemp + QStringLiteral("/TrelvoTests-XXXXXX"));
        homeInUse = m_home->path();
        lastHome = homeInUse;
        const QString temp = m_home->path() + QStringLiteral("/tmp");
        QDir().mkpath(temp);
        qputenv("TMPDIR", QFile::encodeName(temp));
        platform::Folders::setHome(m_home->path());
        testing_support::detail::currentHome = m_home->path();
        m_clock = std::make_unique<platform::ManualScheduler>();
        platform::Scheduler::install(m_clock.get());
        testing_support::detail::currentClock = m_clock.get();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        testing_support::processEvents();
        platform::Scheduler::install(nullptr);
        testing_support::detail::currentClock = nullptr;
        m_clock.reset();
        platform::UserDefaults::resetStandard();
        restoreTMPDIR();
        m_home.reset();
        homeInUse.clear();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<platform::ManualScheduler> m_clock;
};

// A program that exits in the middle of a test (a fatal error that calls
// exit, a test that ends the program) still takes that test's home away; the
// settings kept for the whole program are written out before this runs, and
// would bring the last test's home back otherwise.
void removeHomeInUse()
{
    for (const QString& home : {homeInUse, lastHome}) {
        if (!home.isEmpty())
            QDir(home).removeRecursively();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
#ifdef TRV_TEST_WIDGETS
    // Tests that open a web page load its engine, which needs this before the application exists.
    TestApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    // The tests run in the environment the application runs in (its event
    // loop, its media backend), set before any thread as the program sets it.
    platform::StartupEnvironment::apply();
    systemTemp = folderForHomes();
    if (qEnvironmentVariableIsSet("TMPDIR"))
        startTMPDIR = qgetenv("TMPDIR");
    std::atexit(removeHomeInUse);
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("TrelvoTests"));
    TestApplication::setApplicationVersion(QStringLiteral(TRV_CLIENT_VERSION));
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestEnvironment);
    return RUN_ALL_TESTS();
}
