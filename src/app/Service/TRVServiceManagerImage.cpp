#include "Service/TRVServiceManager.h"

#include "Service/details/TRVHttpEngine.h"
#include "Service/details/TRVImageCache.h"

#include "Scheduler.h"

#include <QImage>
#include <QThreadPool>

namespace {

// Fetches the picture on the calling (background) thread; a null image when
// nothing came or it is no picture. The engine's time-outs bound the wait.
QImage downloadPicture(const QString& url)
{
    QImage image;
    TRVHttpEngine::sendAndWait(TRVHttpEngine::Get, url, {}, {}, [&image](const platform::Error& error, const QByteArray& data) {
        if (!error.isError())
            image = QImage::fromData(data);
    });
    return image;
}

} // namespace

void TRVServiceManager::requestImageWithURL(const QString& url)
{
    QString path;
    if (url.isEmpty() || getCachedAvatarFilePath(url, path)) {
        handleRequestImageCallback(url, path);
        return;
    }
    const std::weak_ptr<const void> alive = lifeWatch();
    QThreadPool::globalInstance()->start([this, alive, url] {
        QString cached;
        // Another download may have stored the file while this one waited for a thread.
        const QImage image = getCachedAvatarFilePath(url, cached) ? QImage() : downloadPicture(url);
        platform::Scheduler::post([this, alive, url, image] {
            if (alive.expired())
                return;
            QString path;
            if (!getCachedAvatarFilePath(url, path) && !image.isNull())
                placeAvatarToCache(url, image, path);
            handleRequestImageCallback(url, path);
        });
    });
}

void TRVServiceManager::handleRequestImageCallback(const QString& url, const QString& path)
{
    postToObservers(m_observerAry, [url, path](TRVServiceDelegate* observer) {
        observer->TRVHttpService_OnRecieveImage(url, path);
    });
}
