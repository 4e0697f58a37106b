#pragma once

#include "photos/PhotoLibrary.h"

#include <QObject>

namespace platform {

class VideoDetailsReader;

// The photo library of this machine: a folder (TRELVO_PHOTOS, or home/Photos).
// Its assets are the pictures and the videos (mp4, m4v, mov, avi, mkv, webm,
// or any other name whose bytes are such a container's) in it. The pictures
// and videos directly in it are the saved-photos album ("相机胶卷"); each
// folder inside it is an album of its own, named after the folder. Photos are
// ordered by file name; a saved photo is written as the next IMG_NNNN.JPG, so
// the newest comes last. An asset's URL is its file URL.
class FolderPhotoLibrary : public QObject, public PhotoLibrary
{
public:
    explicit FolderPhotoLibrary(QString root = {});
    ~FolderPhotoLibrary() override;
    static std::unique_ptr<FolderPhotoLibrary> fromEnvironment();

    QList<PhotoAlbum> albums() override;
    QList<PhotoAsset> assets(const QString& albumId) override;
    std::optional<PhotoAsset> assetForURL(const QUrl& url) override;
    QImage thumbnail(const QUrl& url) override;
    QImage aspectRatioThumbnail(const QUrl& url) override;
    QImage fullResolutionImage(const QUrl& url) override;
    QImage posterImage(const PhotoAlbum& album, const QObject* receiver, PosterDone done) override;
    PhotoWriteResult writeImageToSavedPhotosAlbum(const QImage& image) override;
    std::optional<VideoDetails> videoDetails(const QUrl& url, const QObject* receiver,
                                             VideoDetailsDone done) override;
    std::unique_ptr<MoviePlayer> moviePlayer(const QUrl& url) override;

    QString root() const;

protected:
    // False when the library may not be read (the user refused access).
    virtual bool isReadable() const;
    // A video's pixel size and length: what decoding it told, once it has
    // been decoded; before, what its container's header tells (an AVI's
    // size and length, a Matroska file's length), else unknown.
    virtual PhotoAsset videoAssetOf(const QString& path) const;

private:
    QString albumFolder(const QString& albumId) const;
    PhotoAlbum albumOf(const QString& id, const QString& name) const;
    QStringList photoFiles(const QString& folder) const;
    std::optional<QString> photoPath(const QUrl& url) const;
    PhotoAsset assetOf(const QString& path) const;

    QString m_root;
    std::unique_ptr<VideoDetailsReader> m_videos;
};

} // namespace platform
