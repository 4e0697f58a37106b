#pragma once

#include <QByteArray>
#include <QList>

class QProcessEnvironment;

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
};

} // namespace platform
