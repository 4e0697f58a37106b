// The shared main of every test executable.
#include "TestSupport.h"

#include "StartupEnvironment.h"
#include "Folders.h"
#include "Scheduler.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#ifdef TRV_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <memory>

namespace testing_support::detail {
extern platform::ManualScheduler* currentClock;
extern QString currentHome;
} // namespace testing_support::detail

namespace {

// Before each test: a fresh home folder and a fresh manual clock; after it, both go.
class PerTestEnvironment : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_home = std::make_unique<QTemporaryDir>();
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
        m_home.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<platform::ManualScheduler> m_clock;
};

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
    TestApplication app(argc, argv);
    TestApplication::setApplicationName(QStringLiteral("TrelvoTests"));
    TestApplication::setApplicationVersion(QStringLiteral(TRV_CLIENT_VERSION));
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestEnvironment);
    return RUN_ALL_TESTS();
}
