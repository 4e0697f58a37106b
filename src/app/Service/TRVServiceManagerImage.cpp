#include "Service/TRVServiceManager.h"

#include "Service/details/TRVImageCache.h"
#include "Service/details/TRVPictureDownload.h"

void TRVServiceManager::requestImageWithURL(const QString& url)
{
    QString path;
    if (url.isEmpty() || getCachedAvatarFilePath(url, path)) {
        handleRequestImageCallback(url, path);
        return;
    }
    const std::weak_ptr<const void> alive = lifeWatch();
    // A picture that could not be stored is answered with the empty path, as a failure is.
    fetchPictureIntoCache(url, [this, alive, url](const TRVCachedPicture& picture) {
        if (!alive.expired())
            handleRequestImageCallback(url, picture.path);
    });
}

void TRVServiceManager::handleRequestImageCallback(const QString& url, const QString& path)
{
    postToObservers(m_observerAry, [url, path](TRVServiceDelegate* observer) {
        observer->TRVHttpService_OnRecieveImage(url, path);
    });
}
