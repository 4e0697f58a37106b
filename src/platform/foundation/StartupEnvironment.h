#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>

namespace platform {

// Every environment variable the program sets for itself or for Qt, set in one
// step before any thread exists: the first line of main, ahead of the font
// thread, Qt's threads and the application object. Nothing sets or unsets a
// variable after it: glibc's setenv beside a getenv on another thread (the
// font configuration reads the environment as it starts) crashes at random.
class StartupEnvironment
{
public:
    struct Setting
    {
        QByteArray name;
        QByteArray value;
        bool operator==(const Setting&) const = default;
    };

    // What the step sets, given the environment the process was started with
    // and whether it runs as root. A variable the user set stays as it is.
    static QList<Setting> settings(const QProcessEnvironment& inherited, bool runsAsRoot);

    // Sets them in this process; later calls set nothing more.
    static void apply();

    // Whether Qt makes the event loop of a thread other than the main one on
    // glib's loop, in a process whose environment is `environment` (the one
    // the step left). Qt 6.4 chooses as each thread starts: glib's loop unless
    // QT_NO_GLIB holds a value, and for a thread other than the main one also
    // unless QT_NO_THREADED_GLIB does (whether glib's loop can run at all is
    // the caller's to ask). Inline, since the network library, which links
    // nothing of the foundation, asks it too.
    static bool otherThreadsOnGlibsLoop(const QProcessEnvironment& environment)
    {
        return environment.value(QStringLiteral("QT_NO_GLIB")).isEmpty() &&
               environment.value(QStringLiteral("QT_NO_THREADED_GLIB")).isEmpty();
    }
};

} // namespace platform
