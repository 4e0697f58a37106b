// When the network library makes a manager's HTTP thread itself, and when it
// leaves Qt's private structures alone.
#include "StartupEnvironment.h"
#include "network/HttpThreadLoop.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>

using platform::HttpThreadLoop;
using platform::HttpThreadLoopChoice;
using platform::StartupEnvironment;

namespace {

// The environment a process runs in once the start-up step has run, started in `inherited` (NAME=value).
QProcessEnvironment afterTheStep(const QStringList& inherited)
{
    QProcessEnvironment environment;
    for (const QString& entry : inherited)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    for (const StartupEnvironment::Setting& setting : StartupEnvironment::settings(environment, false))
        environment.insert(QString::fromLatin1(setting.name), QString::fromLocal8Bit(setting.value));
    return environment;
}

} // namespace

// Decided from the environment the program runs in, the step's settings
// included: a QT_NO_GLIB left empty puts the main thread on glib's loop, and
// QT_NO_THREADED_GLIB beside it puts the other threads on Qt's, where the
// manager's HTTP thread loses its kept connections: the library makes that
// one itself. So it does where glib's loop cannot run, for Qt then takes its own.
TEST(HttpThreadLoop, MadeHereWheneverQtWouldPutTheOtherThreadsOnItsOwnLoop)
{
    const struct
    {
        const char* name;
        QStringList inherited;
        bool otherThreadsOnGlib;
    } cases[] = {
        {"nothing set: the step chooses Qt's loop", {}, false},
        {"the user chose glib's loop", {"QT_NO_GLIB="}, true},
        {"glib's loop for the main thread only", {"QT_NO_GLIB=", "QT_NO_THREADED_GLIB=1"}, false},
        {"an empty QT_NO_THREADED_GLIB is none", {"QT_NO_GLIB=", "QT_NO_THREADED_GLIB="}, true},
        {"the user chose Qt's loop", {"QT_NO_GLIB=yes"}, false},
        {"QT_NO_THREADED_GLIB alone", {"QT_NO_THREADED_GLIB=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool onGlib = StartupEnvironment::otherThreadsOnGlibsLoop(afterTheStep(c.inherited));
        EXPECT_EQ(onGlib, c.otherThreadsOnGlib);
        HttpThreadLoopChoice choice(QT_VERSION_STR, {});
        EXPECT_EQ(choice.choose(onGlib, true, QT_VERSION_STR),
                  c.otherThreadsOnGlib ? HttpThreadLoop::QtsOwn : HttpThreadLoop::MadeHere);
        EXPECT_EQ(choice.choose(onGlib, false, QT_VERSION_STR), HttpThreadLoop::MadeHere)
            << "no glib loop: Qt would take its own";
    }
    // The tests run as the program does: the library makes the thread.
    EXPECT_FALSE(StartupEnvironment::otherThreadsOnGlibsLoop(QProcessEnvironment::systemEnvironment()));
}

// Qt's private structures are written only under the release the library was
// built against; under another one the library says so once and leaves them.
TEST(HttpThreadLoop, AnotherQtReleaseLoadedLeavesThePrivateStructuresAloneAndSaysSoOnce)
{
    const struct
    {
        const char* loaded;
        const char* built;
        bool same;
    } releases[] = {
        {"6.4.2", "6.4.2", true},    {"6.4.3", "6.4.2", false},  {"6.5.2", "6.4.2", false},
        {"7.4.2", "6.4.2", false},   {"6.10.2", "6.1.2", false}, {"6.4", "6.4", false},
        {"6.4.2.1", "6.4.2", true},  {"", "6.4.2", false},       {"6.4.x", "6.4.x", false},
    };
    for (const auto& r : releases) {
        SCOPED_TRACE(std::string(r.loaded) + " / " + r.built);
        EXPECT_EQ(platform::sameQtRelease(r.loaded, r.built), r.same);
    }
    EXPECT_TRUE(platform::sameQtRelease(qVersion(), QT_VERSION_STR)) << "this build runs on its own Qt";

    QStringList said;
    HttpThreadLoopChoice choice("6.4.2", [&said](const QString& text) { said << text; });
    EXPECT_EQ(choice.choose(false, true, "6.4.2"), HttpThreadLoop::MadeHere);
    EXPECT_EQ(choice.choose(true, true, "6.5.0"), HttpThreadLoop::QtsOwn) << "nothing to write: nothing to say";
    EXPECT_TRUE(said.isEmpty());
    for (int manager = 0; manager < 3; ++manager)
        EXPECT_EQ(choice.choose(false, true, "6.5.0"), HttpThreadLoop::OtherQtReleases);
    ASSERT_EQ(said.size(), 1) << "said once, not for every manager";
    EXPECT_TRUE(said.first().contains(QStringLiteral("6.5.0"))) << said.first().toStdString();
    EXPECT_TRUE(said.first().contains(QStringLiteral("6.4.2"))) << said.first().toStdString();
}
