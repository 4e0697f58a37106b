/*
 * Serves a test's pictures and videos out of a temporary folder, leaning on the folder library for
 * the rest. The add methods write files under root(); addVideo() also notes a length in
 * m_durations, by which videoAssetOf() and moviePlayer() know a made-up video. While decoding is
 * held, videoDetails() queues what is asked, and holdDecoding(false) passes the queue on to the
 * folder library.
 */
#include "fakes/FakePhotoLibrary.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace platform::fakes {

FakePhotoLibrary::FakePhotoLibrary() : FakePhotoLibrary(std::make_unique<QTemporaryDir>()) {}

// Bases are initialised before members, so path() is read while folder still owns the directory,
// and only then moved into m_folder.
FakePhotoLibrary::FakePhotoLibrary(std::unique_ptr<QTemporaryDir> folder)
    : FolderPhotoLibrary(folder->path()), m_folder(std::move(folder))
{
}

PhotoAsset FakePhotoLibrary::addPhoto(const QImage& image, const QString& name, const QString& album)
{
    const QString folder = album.isEmpty() ? root() : root() + QLatin1Char('/') + album;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    // The image format follows from the suffix of name, so "a.png" is written as PNG.
    image.save(path);
    return {QUrl::fromLocalFile(path), image.size()};
}

PhotoAsset FakePhotoLibrary::addFile(const QByteArray& content, const QString& name, const QString& album)
{
    const QString folder = album.isEmpty() ? root() : root() + QLatin1Char('/') + album;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    // Closing writes out what is buffered, so assetForURL() finds the whole content on disk.
    file.close();
    return assetForURL(QUrl::fromLocalFile(path)).value_or(PhotoAsset());
}

PhotoAsset FakePhotoLibrary::addVideo(const QString& name, qint64 durationMs, const QString& album)
{
    const QString folder = album.isEmpty() ? root() : root() + QLatin1Char('/') + album;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a video");
    // The key is the path exactly as built here; moviePlayer() looks it up again by the URL's
    // local file.
    m_durations.insert(path, durationMs);
    PhotoAsset asset{QUrl::fromLocalFile(path), QSize(640, 360)};
    asset.isVideo = true;
    asset.durationMs = durationMs;
    return asset;
}

PhotoAsset FakePhotoLibrary::videoAssetOf(const QString& path) const
{
    if (!m_durations.contains(path))
        return FolderPhotoLibrary::videoAssetOf(path);
    PhotoAsset asset;
    asset.pixelSize = QSize(640, 360);
    asset.durationMs = m_durations.value(path);
    return asset;
}

std::unique_ptr<MoviePlayer> FakePhotoLibrary::moviePlayer(const QUrl& url)
{
    if (m_realPlayers)
        return FolderPhotoLibrary::moviePlayer(url);
    if (!assetForURL(url).value_or(PhotoAsset()).isVideo)
        return nullptr;
    // A stand-in video plays; a real file only where the library would play it.
    if (!m_durations.contains(url.toLocalFile()) && !FolderPhotoLibrary::moviePlayer(url))
        return nullptr;
    auto player = std::make_unique<FakeMoviePlayer>();
    // The caller owns the player; the list holds a guarded pointer that turns null when it is
    // destroyed.
    m_players << player.get();
    return player;
}

void FakePhotoLibrary::holdDecoding(bool held)
{
    m_decodingHeld = held;
    if (held)
        return;
    // The queue is emptied before any callback runs, so a callback that asks or holds again fills
    // a new list and leaves this walk undisturbed.
    const QList<HeldDecoding> kept = std::exchange(m_heldDecodings, {});
    for (const HeldDecoding& asked : kept) {
        // A null receiver here means one that has since been destroyed, unless none was given in
        // the first place; that request is still served.
        if (asked.toldToReceiver && !asked.receiver)
            continue;
        // Details known at once come back as the return value, but the asker already got nullopt,
        // so they are handed to done here.
        const std::optional<VideoDetails> known = FolderPhotoLibrary::videoDetails(asked.url, asked.receiver, asked.done);
        if (known && asked.done)
            asked.done(*known);
    }
}

QList<QUrl> FakePhotoLibrary::heldDecodings() const
{
    QList<QUrl> urls;
    for (const HeldDecoding& asked : m_heldDecodings)
        urls << asked.url;
    return urls;
}

std::optional<VideoDetails> FakePhotoLibrary::videoDetails(const QUrl& url, const QObject* receiver,
                                                           VideoDetailsDone done)
{
    if (!m_decodingHeld || !assetForURL(url).value_or(PhotoAsset()).isVideo)
        return FolderPhotoLibrary::videoDetails(url, receiver, std::move(done));
    m_heldDecodings.append({url, receiver, receiver != nullptr, std::move(done)});
    return std::nullopt;
}

} // namespace platform::fakes
