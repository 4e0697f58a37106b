#include "NotificationCenter.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakePhotoLibrary.h"
#include "photos/FolderPhotoLibrary.h"
#include "photos/MoviePlayer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

using namespace platform;

namespace {

QImage picture(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void save(const QString& path, const QImage& image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(image.save(path));
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const QByteArray& id, const QByteArray& data)
{
    QByteArray bytes = id + littleEndian(quint32(data.size())) + data;
    if (data.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray list(const QByteArray& type, const QByteArray& content)
{
    return chunk("LIST", type + content);
}

// A small motion-JPEG AVI: `frames` frames of 32 x 24 at `fps`, each a JPEG.
QByteArray motionJpegAvi(quint32 frames, quint32 fps)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture(32, 24, Qt::blue).save(&buffer, "JPEG");
    const auto words = [](std::initializer_list<quint32> values) {
        QByteArray bytes;
        for (quint32 value : values)
            bytes += littleEndian(value);
        return bytes;
    };
    const QByteArray mainHeader = words({1000000 / fps, 0, 0, 0x10, frames, 0, 1, 0, 32, 24, 0, 0, 0, 0});
    const QByteArray streamHeader = QByteArray("vidsMJPG") + words({0, 0, 0, 1, fps, 0, frames, 0, 0xFFFFFFFF, 0}) +
                                    QByteArray(8, 0);
    const QByteArray format = words({40, 32, 24}).left(12) + QByteArray::fromHex("01001800") + "MJPG" +
                              words({quint32(32 * 24 * 3), 0, 0, 0, 0});
    QByteArray movie;
    QByteArray index;
    for (quint32 i = 0; i < frames; ++i) {
        index += QByteArray("00dc") + words({0x10, quint32(4 + movie.size()), quint32(jpeg.size())});
        movie += chunk("00dc", jpeg);
    }
    const QByteArray body = list("hdrl", chunk("avih", mainHeader) +
                                             list("strl", chunk("strh", streamHeader) + chunk("strf", format))) +
                            list("movi", movie) + chunk("idx1", index);
    return chunk("RIFF", "AVI " + body);
}

} // namespace

// The videos of the folder are assets too, counted with the photos; an AVI
// tells its length and size from its header, other containers leave them
// unknown, and only a video gets a player.
TEST(FolderPhotoLibrary, ListsVideosWithTheLengthTheirHeaderTells)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/IMG_0001.JPG"), picture(40, 30));
    QFile avi(root + QStringLiteral("/MOV_0002.avi"));
    ASSERT_TRUE(avi.open(QIODevice::WriteOnly));
    avi.write(motionJpegAvi(10, 4));
    avi.close();
    QFile mp4(root + QStringLiteral("/MOV_0003.MP4"));
    ASSERT_TRUE(mp4.open(QIODevice::WriteOnly));
    mp4.write("not really a movie");
    mp4.close();

    FolderPhotoLibrary library;
    EXPECT_EQ(library.albums().first().assetCount, 3);
    const QList<PhotoAsset> assets = library.assets(library.albums().first().id);
    ASSERT_EQ(assets.size(), 3);
    const struct
    {
        bool isVideo;
        qint64 durationMs;
        QSize size;
    } expected[] = {{false, 0, QSize(40, 30)}, {true, 2500, QSize(32, 24)}, {true, 0, QSize()}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(assets[i].isVideo, expected[i].isVideo);
        EXPECT_EQ(assets[i].durationMs, expected[i].durationMs);
        EXPECT_EQ(assets[i].pixelSize, expected[i].size);
        EXPECT_EQ(library.assetForURL(assets[i].url).value_or(PhotoAsset()).isVideo, expected[i].isVideo);
        EXPECT_EQ(library.moviePlayer(assets[i].url) != nullptr, expected[i].isVideo);
    }
    EXPECT_TRUE(library.fullResolutionImage(assets[1].url).isNull()) << "a video is no picture";

    // The real player plays the AVI through Qt Multimedia: its pictures come
    // and its end is told. The media backend runs on its own clock.
    std::unique_ptr<MoviePlayer> player = library.moviePlayer(assets[1].url);
    ASSERT_NE(player, nullptr);
    QImage frame;
    bool finished = false;
    QObject::connect(player.get(), &MoviePlayer::frameChanged, [&frame](const QImage& image) {
        if (!image.isNull())
            frame = image;
    });
    QObject::connect(player.get(), &MoviePlayer::finished, [&finished] { finished = true; });
    player->play();
    ASSERT_TRUE(testing_support::waitUntil([&] { return finished; }, 15000));
    EXPECT_EQ(frame.size(), QSize(32, 24));
    EXPECT_EQ(player->state(), MoviePlayer::State::Stopped);
}

TEST(FolderPhotoLibrary, ListsTheSavedPhotosFirstThenEachFolderAsAnAlbum)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/IMG_0002.JPG"), picture(40, 30));
    save(root + QStringLiteral("/IMG_0001.png"), picture(30, 40));
    save(root + QStringLiteral("/Travel/b.png"), picture(10, 10));
    save(root + QStringLiteral("/Travel/a.png"), picture(10, 10));
    QDir().mkpath(root + QStringLiteral("/Empty"));
    QFile notes(root + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));

    FolderPhotoLibrary library;
    const QList<PhotoAlbum> albums = library.albums();
    ASSERT_EQ(albums.size(), 3);
    EXPECT_TRUE(albums[0].isSavedPhotos);
    EXPECT_EQ(albums[0].name, QStringLiteral("相机胶卷"));
    EXPECT_EQ(albums[0].assetCount, 2);
    EXPECT_EQ(albums[1].name, QStringLiteral("Empty"));
    EXPECT_EQ(albums[1].assetCount, 0);
    EXPECT_EQ(albums[2].name, QStringLiteral("Travel"));
    EXPECT_EQ(albums[2].assetCount, 2);

    const QList<PhotoAsset> saved = library.assets(albums[0].id);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0].url.toLocalFile().endsWith(QStringLiteral("IMG_0001.png"))); // by name: oldest first
    EXPECT_EQ(saved[0].pixelSize, QSize(30, 40));
    EXPECT_TRUE(library.assets(albums[2].id)[0].url.toLocalFile().endsWith(QStringLiteral("/a.png")));
    EXPECT_EQ(library.posterImage(albums[0].id).size(),
              QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
    EXPECT_TRUE(library.posterImage(albums[1].id).isNull());
}

TEST(FolderPhotoLibrary, GivesPicturesOnlyFromInsideTheLibrary)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/wide.png"), picture(400, 100));
    save(testing_support::homeFolder() + QStringLiteral("/outside.png"), picture(10, 10));
    save(root + QStringLiteral("/Album/Deeper/deep.png"), picture(10, 10));
    FolderPhotoLibrary library;

    const struct
    {
        const char* name;
        QUrl url;
        bool found;
    } cases[] = {
        {"a photo", QUrl::fromLocalFile(root + QStringLiteral("/wide.png")), true},
        {"a missing photo", QUrl::fromLocalFile(root + QStringLiteral("/gone.png")), false},
        {"outside", QUrl::fromLocalFile(testing_support::homeFolder() + QStringLiteral("/outside.png")),
         false},
        {"out by ..", QUrl::fromLocalFile(root + QStringLiteral("/../outside.png")), false},
        {"too deep", QUrl::fromLocalFile(root + QStringLiteral("/Album/Deeper/deep.png")), false},
        {"not a file URL", QUrl(QStringLiteral("https://example.com/wide.png")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(library.assetForURL(c.url).has_value(), c.found);
        EXPECT_EQ(!library.fullResolutionImage(c.url).isNull(), c.found);
    }
    for (const char* album : {"..", ".", "", "Album/Deeper"}) {
        SCOPED_TRACE(album);
        EXPECT_TRUE(library.assets(QString::fromUtf8(album)).isEmpty());
    }

    const QUrl wide = cases[0].url;
    EXPECT_EQ(library.thumbnail(wide).size(),
              QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
    EXPECT_EQ(library.aspectRatioThumbnail(wide).size(), QSize(2 * PhotoLibrary::ThumbnailSide, 75));
    EXPECT_EQ(library.fullResolutionImage(wide).size(), QSize(400, 100));
}

TEST(FolderPhotoLibrary, SavesANewPhotoAsTheNextNumberAndAnnouncesIt)
{
    FolderPhotoLibrary library;
    QObject observer;
    int changes = 0;
    NotificationCenter::defaultCenter().addObserver(&observer, PhotoLibrary::changedNotification(),
                                                    [&](const Notification&) { ++changes; });
    save(library.root() + QStringLiteral("/IMG_0041.JPG"), picture(10, 10));
    save(library.root() + QStringLiteral("/img_0007.jpg"), picture(10, 10));

    const PhotoWriteResult written = library.writeImageToSavedPhotosAlbum(picture(64, 48, Qt::blue));
    ASSERT_TRUE(written.asset.has_value());
    EXPECT_FALSE(written.error.isError());
    EXPECT_TRUE(written.asset->url.toLocalFile().endsWith(QStringLiteral("/IMG_0042.JPG")));
    EXPECT_EQ(written.asset->pixelSize, QSize(64, 48));
    EXPECT_EQ(library.assets(library.albums()[0].id).last(), *written.asset); // the newest comes last
    EXPECT_EQ(library.assetForURL(written.asset->url), written.asset);
    EXPECT_EQ(changes, 0);
    testing_support::clock().settle();
    EXPECT_EQ(changes, 1);

    const PhotoWriteResult nothing = library.writeImageToSavedPhotosAlbum(QImage());
    EXPECT_FALSE(nothing.asset.has_value());
    EXPECT_TRUE(nothing.error.isError());
}

TEST(FakePhotoLibrary, HoldsWhatTheTestAddsAndCanRefuseAccess)
{
    fakes::FakePhotoLibrary library;
    const PhotoAsset first = library.addPhoto(picture(20, 10), QStringLiteral("a.png"));
    library.addPhoto(picture(20, 10), QStringLiteral("b.png"), QStringLiteral("Goods"));
    ASSERT_EQ(library.albums().size(), 2);
    EXPECT_EQ(library.assets(library.albums()[0].id), QList<PhotoAsset>{first});
    EXPECT_FALSE(library.root().startsWith(testing_support::homeFolder()));

    library.setAccessRefused(true);
    EXPECT_TRUE(library.albums().isEmpty());
    EXPECT_FALSE(library.assetForURL(first.url).has_value());
    EXPECT_TRUE(library.writeImageToSavedPhotosAlbum(picture(5, 5)).error.isError());
}
