#include "StartupEnvironment.h"

#include <QProcessEnvironment>
#include <QtGlobal>

#include <unistd.h>

namespace platform {

QList<StartupEnvironment::Setting> StartupEnvironment::settings(const QProcessEnvironment& inherited,
                                                                bool runsAsRoot)
{
    QList<Setting> settings;

    // Qt's GStreamer media backend crashes building its pipeline on a machine
    // without the GStreamer plugins; the FFmpeg backend plays on its own.
    if (inherited.value(QStringLiteral("QT_MEDIA_BACKEND")).isEmpty())
        settings.append(Setting{"QT_MEDIA_BACKEND", "ffmpeg"});

    // Qt's default event loop on Linux (glib's) wakes itself with a system call
    // for every event posted to it, and every widget made or shown posts one: a
    // list opening on ten rows of cells paid ~200 such calls. Qt's own Unix loop
    // wakes once for all the events posted before it runs. Qt reads the choice
    // as each thread makes its loop, so it holds for the main thread and for
    // every thread after it (the network managers' HTTP threads run it with one
    // change of their own: see QtHttpTransport.cpp). An explicit QT_NO_GLIB is
    // left as it is.
    if (!inherited.contains(QStringLiteral("QT_NO_GLIB")))
        settings.append(Setting{"QT_NO_GLIB", "1"});

    // The web pages' engine (Chromium) refuses to start as root with its
    // sandbox; anyone else keeps it. The engine reads its flags when it is
    // first loaded, long after this.
    if (runsAsRoot) {
        QByteArray flags = inherited.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")).toLocal8Bit();
        if (!flags.contains("--no-sandbox")) {
            if (!flags.isEmpty())
                flags += ' ';
            flags += "--no-sandbox";
            settings.append(Setting{"QTWEBENGINE_CHROMIUM_FLAGS", flags});
        }
    }
    return settings;
}

void StartupEnvironment::apply()
{
    for (const Setting& setting : settings(QProcessEnvironment::systemEnvironment(), ::geteuid() == 0))
        qputenv(setting.name.constData(), setting.value);
}

} // namespace platform
