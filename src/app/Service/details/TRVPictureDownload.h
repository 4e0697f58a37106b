#pragma once

#include <QImage>
#include <QString>

#include <functional>

// Pictures named by URL, fetched once and then kept in the image cache
// (TRVImageCache). Shared by the service manager's picture answers and the
// screens' image views, so that both fetch and store a picture the same way.

// Fetches the picture on the calling (background) thread; a null image when
// nothing came or it is no picture. The engine's time-outs bound the wait.
QImage downloadPicture(const QString& url);

// Where a fetched picture ended up: the cache file's path, or (when the file
// could not be written) only the downloaded picture; neither on failure.
struct TRVCachedPicture
{
    QString path;
    QImage downloaded;

    bool isEmpty() const { return path.isEmpty() && downloaded.isNull(); }
};

// Downloads the URL's picture on a worker of the downloads' own pool unless the cache
// holds it by then; back on the main thread stores it in the cache (unless
// another request did meanwhile) and hands the result to `onMainThread`.
void fetchPictureIntoCache(const QString& url, std::function<void(const TRVCachedPicture&)> onMainThread);

// Whether a fetch of the URL has yet to hand its result to the main thread
// (several views may fetch one URL at once: the last one's answer comes last).
bool pictureFetchUnderway(const QString& url);
