// The system family: the URL table, pictures by URL, the share link, the
// server time, the version check, push registration, welcome images, feedback.
#include "DataController/TRVDataControllerManager.h"

#include "Service/TRVServiceManager.h"

void TRVDataControllerManager::getImageWithURL(const QString& url) { service().requestImageWithURL(url); }

// Pictures are not answers of the server: nothing to convert, no expired login.
void TRVDataControllerManager::TRVHttpService_OnRecieveImage(const QString& url, const QString& path)
{
    broadcast([&url, &path](TRVDataControllerInterface* listener) {
        listener->TRVDataController_GetImageDidFinishedWithURL(url, path);
    });
}
