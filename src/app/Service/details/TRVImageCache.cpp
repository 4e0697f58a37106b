#include "Service/details/TRVImageCache.h"

#include "Folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace {
QString cacheFilePath(const QString& url) { return getCacheFullPath() + getHashFromAvatarURL(url) + QStringLiteral(".png"); }
} // namespace

bool getCachedAvatarFilePath(const QString& url, QString& path)
{
    const QString file = cacheFilePath(url);
    if (!QFileInfo::exists(file))
        return false;
    path = file;
    return true;
}

bool placeAvatarToCache(const QString& url, const QImage& image, QString& path)
{
    if (image.isNull())
        return false;
    const QString file = cacheFilePath(url);
    // Written beside the final name and renamed, so that two downloads of one
    // URL that finish together, or a crash, never leave half a file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit())
        return false;
    path = file;
    return true;
}

QString getHashFromAvatarURL(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString getCacheFullPath()
{
    const QString caches = platform::Folders::caches();
    const QString folder = caches + QStringLiteral("/avatars_cache");
    // Only the folder itself is made: a caches directory that is gone is not rebuilt here.
    if (QFileInfo(folder).isDir() || QDir().mkdir(folder))
        return folder + QLatin1Char('/');
    return caches + QLatin1Char('/');
}
