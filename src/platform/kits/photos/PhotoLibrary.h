#pragma once

#include "Error.h"
#include "photos/AssetsFilter.h"
#include "photos/VideoDetails.h"

#include <QImage>
#include <QList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace platform {

struct PhotoAlbum
{
    QString id;
    QString name;
    bool isSavedPhotos = false; // the album the camera saves into
    int assetCount = 0;         // its photos and videos
    int videoCount = 0;
    // What the album's reader sees of it; the count below follows it.
    AssetsFilter assetsFilter = AssetsFilter::AllAssets;
    int numberOfAssets() const;
};

struct PhotoAsset
{
    QUrl url; // stable: a stored draft finds its photo again by it
    QSize pixelSize;
    bool isVideo = false;
    qint64 durationMs = 0; // a video's length; 0 when it cannot be told
    friend bool operator==(const PhotoAsset& a, const PhotoAsset& b) { return a.url == b.url; }
};

class MoviePlayer;

// The middle square of `image`, `side` on each side, as the photo pages draw
// the picture (what is transparent on their white); null for a null image.
QImage squareThumbnail(const QImage& image, int side);

struct PhotoWriteResult
{
    std::optional<PhotoAsset> asset;
    Error error;
};

// The device's photo library: albums of photos and videos, their thumbnails and full
// pictures, and the saving of a new photo into the saved-photos album. A
// library that cannot be read has no albums. Changes are announced on the
// default notification centre under changedNotification().
class PhotoLibrary
{
public:
    static constexpr int ThumbnailSide = 150;
    static QString changedNotification() { return QStringLiteral("PhotoLibraryChangedNotification"); }

    virtual ~PhotoLibrary() = default;

    // The saved-photos album first, then the others by name.
    virtual QList<PhotoAlbum> albums() = 0;
    // Oldest first.
    virtual QList<PhotoAsset> assets(const QString& albumId) = 0;
    virtual std::optional<PhotoAsset> assetForURL(const QUrl& url) = 0;

    // A square of ThumbnailSide, the middle of the photo; a video's once its
    // first picture is known (see videoDetails), else null.
    virtual QImage thumbnail(const QUrl& url) = 0;
    // The whole photo within ThumbnailSide * 2.
    virtual QImage aspectRatioThumbnail(const QUrl& url) = 0;
    virtual QImage fullResolutionImage(const QUrl& url) = 0;
    // The newest item of the album that its filter lets through, as a
    // thumbnail; null when there is none. A video not yet decoded answers
    // null and its decoding starts: `done` hears the thumbnail on the main
    // thread as videoDetails tells it (not when `receiver` is gone or has
    // asked of another video since; a null picture for a file that cannot be
    // decoded). No video is decoded for an album that shows photos only.
    using PosterDone = std::function<void(const QImage&)>;
    virtual QImage posterImage(const PhotoAlbum& album, const QObject* receiver, PosterDone done) = 0;

    virtual PhotoWriteResult writeImageToSavedPhotosAlbum(const QImage& image) = 0;

    // A video's first picture and length, learnt by decoding it. Answers them
    // when they are known already; otherwise the decoding starts and `done`
    // hears them later on the main thread, unless `receiver` is gone by then
    // or has asked again since (only a view's latest ask is answered).
    // A file that cannot be decoded is told with a null poster and length 0.
    using VideoDetailsDone = std::function<void(const VideoDetails&)>;
    virtual std::optional<VideoDetails> videoDetails(const QUrl& url, const QObject* receiver,
                                                     VideoDetailsDone done) = 0;

    // A player for a video of the library, not yet playing; none for a file
    // that cannot be played safely.
    virtual std::unique_ptr<MoviePlayer> moviePlayer(const QUrl& url) = 0;
};

} // namespace platform
