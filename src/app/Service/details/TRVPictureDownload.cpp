#include "Service/details/TRVPictureDownload.h"

#include "Service/details/TRVHttpEngine.h"
#include "Service/details/TRVImageCache.h"

#include "Scheduler.h"

#include <QThreadPool>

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
    QThreadPool::globalInstance()->start([url, onMainThread = std::move(onMainThread)] {
        QString cached;
        // Another download may have stored the file while this one waited for a thread.
        const QImage image = getCachedAvatarFilePath(url, cached) ? QImage() : downloadPicture(url);
        // Files are written on the main thread only, so two downloads of one URL never write at once.
        platform::Scheduler::post([url, image, onMainThread] {
            TRVCachedPicture result;
            if (!getCachedAvatarFilePath(url, result.path) && !image.isNull() &&
                !placeAvatarToCache(url, image, result.path))
                result.downloaded = image;
            onMainThread(result);
        });
    });
}
