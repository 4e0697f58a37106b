/*
 * Derives the application's folders from one stored home path and creates each one whenever it is
 * asked for. The first use of home() without a path set falls back to the default home.
 */
#include "Folders.h"

#include "UserDefaults.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {
QString& homePath()
{
    static QString path;
    return path;
}

QString ensured(const QString& path)
{
    QDir().mkpath(path);
    return path;
}
} // namespace

void Folders::setHome(const QString& path)
{
    // Stored before the folders are made: their getters call home(), which would call setHome
    // again while the path is empty.
    homePath() = QDir(path).absolutePath();
    ensured(documents());
    ensured(caches());
    ensured(preferences());
    UserDefaults::resetStandard();
}

QString Folders::home()
{
    if (homePath().isEmpty())
        setHome(defaultHome());
    return homePath();
}

QString Folders::documents() { return ensured(home() + QStringLiteral("/Documents")); }
QString Folders::caches() { return ensured(home() + QStringLiteral("/Library/Caches")); }
QString Folders::preferences() { return ensured(home() + QStringLiteral("/Library/Preferences")); }

QString Folders::defaultHome()
{
    QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (location.isEmpty())
        location = QDir::homePath() + QStringLiteral("/.local/share");
    return location + QStringLiteral("/Trelvo");
}

} // namespace platform
