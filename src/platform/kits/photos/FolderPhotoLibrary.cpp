#include "photos/FolderPhotoLibrary.h"

#include "TextLookup.h"
#include "photos/MediaMoviePlayer.h"
#include "photos/VideoContainerHeader.h"
#include "photos/VideoDetailsReader.h"

#include "Folders.h"
#include "NotificationCenter.h"
#include "Scheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace platform {

namespace {

const QString savedPhotosId = QStringLiteral("/");

const QStringList& pictureSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList made;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            made << QString::fromLatin1(format).toLower();
        return made;
    }();
    return suffixes;
}

// The containers Qt Multimedia plays here.
const QStringList folderVideoSuffixes{QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov"),
                                      QStringLiteral("avi"), QStringLiteral("mkv"), QStringLiteral("webm")};

// A file named as a video is one; so is a file of another name, or none, whose
// first bytes are a video container's. A file named as a picture is read as one.
bool isVideoFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (folderVideoSuffixes.contains(suffix))
        return true;
    return !pictureSuffixes().contains(suffix) && videoContainerOf(path) != VideoContainer::Unknown;
}

bool isMediaFile(const QString& path)
{
    return pictureSuffixes().contains(QFileInfo(path).suffix().toLower()) || isVideoFile(path);
}

QImage readImage(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true); // a phone photo stands as it was held
    return reader.read();
}

PhotoAsset imageAssetOf(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return {QUrl::fromLocalFile(path), size};
}

// A picture of any format as plain 32-bit colour before it is scaled: Qt
// shrinks a 1-bit palette picture in its own format, dithered to black and
// white. What is transparent lies on white, the ground the photo pages show
// the picture on, so that a thumbnail looks alike on every cell's ground.
QImage opaqueOnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

} // namespace

PhotoAsset FolderPhotoLibrary::assetOf(const QString& path) const
{
    if (!isVideoFile(path))
        return imageAssetOf(path);
    PhotoAsset asset = videoAssetOf(path);
    asset.url = QUrl::fromLocalFile(path);
    asset.isVideo = true;
    return asset;
}

QImage squareThumbnail(const QImage& image, int side)
{
    if (image.isNull())
        return {};
    const QImage filled =
        opaqueOnWhite(image).scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return filled.copy((filled.width() - side) / 2, (filled.height() - side) / 2, side, side);
}

PhotoAsset FolderPhotoLibrary::videoAssetOf(const QString& path) const
{
    const std::optional<VideoDetails> known = m_videos->cached(path);
    const ContainerHeader header = known ? ContainerHeader() : readContainerHeader(path);
    PhotoAsset asset;
    asset.pixelSize = known ? known->pixelSize : header.size;
    asset.durationMs = known ? known->durationMs : header.durationMs;
    return asset;
}

std::unique_ptr<MoviePlayer> FolderPhotoLibrary::moviePlayer(const QUrl& url)
{
    const std::optional<QString> path = photoPath(url);
    // Only a file whose header vouches for it reaches the media backend, which
    // dies on some files (a video is input the program does not control): any
    // other gets no player, and its page's play button plays nothing.
    if (!path || !isVideoFile(*path) || !readContainerHeader(*path).decodable)
        return nullptr;
    return std::make_unique<MediaMoviePlayer>(QUrl::fromLocalFile(*path));
}

std::optional<VideoDetails> FolderPhotoLibrary::videoDetails(const QUrl& url, const QObject* receiver,
                                                             VideoDetailsDone done)
{
    const std::optional<QString> path = photoPath(url);
    if (!path || !isVideoFile(*path))
        return VideoDetails();
    return m_videos->read(*path, receiver, std::move(done));
}

FolderPhotoLibrary::FolderPhotoLibrary(QString root)
    : m_root(std::move(root)),
      m_videos(std::make_unique<VideoDetailsReader>(ThumbnailSide))
{
    // The library may first be reached from a worker (a draft's pictures);
    // its players and their answers belong to the main thread all the same.
    if (QCoreApplication* application = QCoreApplication::instance())
        m_videos->moveToThread(application->thread());
}

FolderPhotoLibrary::~FolderPhotoLibrary() = default;

std::unique_ptr<FolderPhotoLibrary> FolderPhotoLibrary::fromEnvironment()
{
    return std::make_unique<FolderPhotoLibrary>(qEnvironmentVariable("TRELVO_PHOTOS"));
}

QString FolderPhotoLibrary::root() const
{
    return QDir(m_root.isEmpty() ? Folders::home() + QStringLiteral("/Photos") : m_root).absolutePath();
}

bool FolderPhotoLibrary::isReadable() const
{
    const QFileInfo info(root());
    return !info.exists() || (info.isDir() && info.isReadable());
}

QString FolderPhotoLibrary::albumFolder(const QString& albumId) const
{
    if (albumId == savedPhotosId)
        return root();
    // An album is a folder directly inside the library, never a way out of it.
    if (albumId.isEmpty() || albumId.contains(QLatin1Char('/')) || albumId == QLatin1String(".") ||
        albumId == QLatin1String(".."))
        return {};
    return root() + QLatin1Char('/') + albumId;
}

QStringList FolderPhotoLibrary::photoFiles(const QString& folder) const
{
    if (folder.isEmpty() || !isReadable())
        return {};
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
        const QString path = dir.filePath(name);
        if (isMediaFile(path))
            files << path;
    }
    return files;
}

PhotoAlbum FolderPhotoLibrary::albumOf(const QString& id, const QString& name) const
{
    const QStringList files = photoFiles(albumFolder(id));
    PhotoAlbum album{id, name, id == savedPhotosId};
    album.assetCount = int(files.size());
    album.videoCount = int(std::count_if(files.begin(), files.end(), isVideoFile));
    return album;
}

QList<PhotoAlbum> FolderPhotoLibrary::albums()
{
    if (!isReadable())
        return {};
    QList<PhotoAlbum> albums{albumOf(savedPhotosId, platform::lookUpText(QStringLiteral("相机胶卷")))};
    const QDir dir(root());
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        albums.append(albumOf(name, name));
    return albums;
}

QList<PhotoAsset> FolderPhotoLibrary::assets(const QString& albumId)
{
    QList<PhotoAsset> assets;
    for (const QString& path : photoFiles(albumFolder(albumId)))
        assets.append(assetOf(path));
    return assets;
}

std::optional<QString> FolderPhotoLibrary::photoPath(const QUrl& url) const
{
    if (!url.isLocalFile() || !isReadable())
        return std::nullopt;
    const QFileInfo file(url.toLocalFile());
    const QString folder = QDir::cleanPath(file.absolutePath());
    const bool inLibrary = folder == root() || QDir::cleanPath(QFileInfo(folder).absolutePath()) == root();
    if (!inLibrary || !file.isFile() || !file.isReadable() ||
        (!isVideoFile(file.filePath()) && QImageReader::imageFormat(file.filePath()).isEmpty()))
        return std::nullopt;
    return file.absoluteFilePath();
}

std::optional<PhotoAsset> FolderPhotoLibrary::assetForURL(const QUrl& url)
{
    const std::optional<QString> path = photoPath(url);
    return path ? std::optional<PhotoAsset>(assetOf(*path)) : std::nullopt;
}

QImage FolderPhotoLibrary::thumbnail(const QUrl& url)
{
    const std::optional<QString> path = photoPath(url);
    if (path && isVideoFile(*path)) {
        const std::optional<VideoDetails> known = m_videos->cached(*path);
        return known ? known->thumbnail : QImage();
    }
    return squareThumbnail(fullResolutionImage(url), ThumbnailSide);
}

QImage FolderPhotoLibrary::aspectRatioThumbnail(const QUrl& url)
{
    const QImage image = fullResolutionImage(url);
    return image.isNull() ? QImage()
                          : opaqueOnWhite(image).scaled(2 * ThumbnailSide, 2 * ThumbnailSide, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation);
}

QImage FolderPhotoLibrary::fullResolutionImage(const QUrl& url)
{
    // A video has no picture of its own here: its first one comes from
    // videoDetails, the others from its player.
    const std::optional<QString> path = photoPath(url);
    return path && !isVideoFile(*path) ? readImage(*path) : QImage();
}

QImage FolderPhotoLibrary::posterImage(const PhotoAlbum& album, const QObject* receiver, PosterDone done)
{
    // The newest file the album's reader would see: a photos-only album of
    // videos has no cover, and none of its videos is decoded for one.
    const QStringList files = photoFiles(albumFolder(album.id));
    const auto shown = std::find_if(files.rbegin(), files.rend(), [&album](const QString& path) {
        PhotoAsset asset;
        asset.isVideo = isVideoFile(path);
        return passesFilter(asset, album.assetsFilter);
    });
    if (shown == files.rend())
        return {};
    const QUrl newest = QUrl::fromLocalFile(*shown);
    if (!isVideoFile(*shown))
        return thumbnail(newest);
    // A video's picture is known once it is decoded: the album's row asks
    // for it, so that its cover is not blank until the grid happens to.
    VideoDetailsDone told;
    if (done)
        told = [done = std::move(done)](const VideoDetails& details) { done(details.thumbnail); };
    const std::optional<VideoDetails> known = videoDetails(newest, receiver, std::move(told));
    return known ? known->thumbnail : QImage();
}

PhotoWriteResult FolderPhotoLibrary::writeImageToSavedPhotosAlbum(const QImage& image)
{
    const auto failed = [](const QString& why) {
        return PhotoWriteResult{std::nullopt, Error(QStringLiteral("PhotoLibrary"), 1, why)};
    };
    if (image.isNull())
        return failed(QStringLiteral("no picture to save"));
    if (!isReadable() || !QDir().mkpath(root()))
        return failed(QStringLiteral("the photo library cannot be written"));

    static const QRegularExpression numbered(QStringLiteral("^IMG_(\\d+)\\.JPG$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int last = 0;
    for (const QString& name : QDir(root()).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    const QString path = root() + QStringLiteral("/IMG_%1.JPG").arg(last + 1, 4, 10, QLatin1Char('0'));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "jpeg").write(image) || !file.commit())
        return failed(QStringLiteral("the photo could not be written"));

    Scheduler::post([] { NotificationCenter::defaultCenter().post(changedNotification()); }, this);
    return {imageAssetOf(path), Error::success(QStringLiteral("PhotoLibrary"))};
}

} // namespace platform
