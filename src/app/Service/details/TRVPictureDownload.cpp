#include "Service/details/TRVPictureDownload.h"

#include "Service/details/TRVHttpEngine.h"
#include "Service/details/TRVImageCache.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QThreadPool>

namespace {

// Downloads wait on the network for up to the engine's time-outs. They get a
// pool of their own: Qt's painting splits large fills and scalings over the
// global pool and waits for them on the main thread, which must never queue
// behind a download (with a server on the main thread, as in tests, that
// would never end). Like the service manager's queue the pool is never
// destroyed; when the application is about to quit, downloads not started
// yet are dropped and the running ones broken off and waited for, so that no
// download runs on while the application object and the libraries go.
QThreadPool& downloadPool()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(2 * QThread::idealThreadCount());
        TRVHttpEngine::endWithApplication(*made);
        return made;
    }();
    return *pool;
}

// Fetches of each URL that have not handed their result to the main thread yet.
QMutex underwayLock;
QHash<QString, int> underway;

void countUnderway(const QString& url, int change)
{
    const QMutexLocker locker(&underwayLock);
    const int count = underway.value(url) + change;
    if (count > 0)
        underway.insert(url, count);
    else
        underway.remove(url);
}

} // namespace

QImage downloadPicture(const QString& url)
{
    QImage image;
    TRVHttpEngine::sendAndWait(TRVHttpEngine::Get, url, {}, {}, [&image](const platform::Error& error, const QByteArray& data) {
        if (!error.isError())
            image = QImage::fromData(data);
    });
    return image;
}

void fetchPictureIntoCache(const QString& url, std::function<void(const TRVCachedPicture&)> onMainThread)
{
    countUnderway(url, 1);
    downloadPool().start([url, onMainThread = std::move(onMainThread)] {
        QString cached;
        // Another download may have stored the file while this one waited for a thread.
        const QImage image = getCachedAvatarFilePath(url, cached) ? QImage() : downloadPicture(url);
        // Files are written on the main thread only, so two downloads of one URL never write at once.
        platform::Scheduler::post([url, image, onMainThread] {
            TRVCachedPicture result;
            if (!getCachedAvatarFilePath(url, result.path) && !image.isNull() &&
                !placeAvatarToCache(url, image, result.path))
                result.downloaded = image;
            countUnderway(url, -1);
            onMainThread(result);
        });
    });
}

bool pictureFetchUnderway(const QString& url)
{
    const QMutexLocker locker(&underwayLock);
    return underway.contains(url);
}
