/*
 * Settles a picture request at once for an empty address or a cached file, and otherwise leaves
 * the answer to the callback of fetchPictureIntoCache. Each route ends in the one answer lambda,
 * which accepts an empty completion.
 */
#include "UI/Common/WebImage/TRVImageWebCache.h"

#include "UI/Common/WebImage/TRVWebImage.h"

#include "Service/details/TRVImageCache.h"
#include "Service/details/TRVPictureDownload.h"

#include <QImage>

const QString TRVImageWebCache::kErrorDomain = QStringLiteral("UIImage+WebCache");

void TRVImageWebCache::imageWithURL(const QString& url, const ui::Image& placeholder, Completion completion)
{
    const auto answer = [completion](const platform::Error& error, const ui::Image& image) {
        if (completion)
            completion(error, image);
    };
    const platform::Error failed = TRVWebImage::loadFailedError(kErrorDomain);
    if (url.isEmpty()) {
        answer(placeholder.isNull() ? failed : platform::Error(), placeholder);
        return;
    }
    QString path;
    if (getCachedAvatarFilePath(url, path)) {
        answer({}, ui::Image(QImage(path)));
        return;
    }
    fetchPictureIntoCache(url, [answer, failed](const TRVCachedPicture& picture) {
        // A picture with a path is read back from that file; one without a path that is still not
        // empty is answered from the downloaded image in memory.
        if (picture.isEmpty())
            answer(failed, ui::Image());
        else
            answer({}, ui::Image(picture.path.isEmpty() ? picture.downloaded : QImage(picture.path)));
    });
}
