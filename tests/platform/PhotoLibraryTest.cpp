#include "Folders.h"
#include "NotificationCenter.h"
#include "PictureFixtures.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "VideoFixtures.h"
#include "fakes/FakePhotoLibrary.h"
#include "photos/FolderPhotoLibrary.h"
#include "photos/MoviePlayer.h"
#include "photos/VideoDetails.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>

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

void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Decoding a video tells its first picture and its length, whatever the
// container and whatever the file's name; a file that is no video tells
// nothing and says so, as does one the media backend cannot safely take. What
// has been learnt is kept: the listing, the thumbnail and a second ask have it
// at once.
TEST(FolderPhotoLibrary, DecodesAVideoForItsFirstPictureAndLength)
{
    const QColor green(40, 170, 90);
    using testing_support::FragmentTime;
    const auto fragmented = [&green](FragmentTime time) {
        return testing_support::fragmentedPhotoJpegMp4(6, 4, time, green);
    };
    const struct
    {
        const char* name;
        QByteArray content;
        bool decodes;
        qint64 durationMs;
        qint64 listedBefore; // the length the listing tells before decoding
        bool playable = true;
    } cases[] = {
        {"MOV_0001.avi", testing_support::motionJpegAvi(10, 4, green), true, 2500, 2500},
        {"MOV_0002.mov", testing_support::photoJpegMov(12, 4, green), true, 3000, 0},
        {"MOV_0005.mkv", testing_support::motionJpegMatroska(5, 2, green), true, 2500, 2500},
        {"MOV_0006.webm", testing_support::motionJpegMatroska(8, 4, green, "webm"), true, 2000, 2000},
        // A name the media library would take percent-encoded.
        {"旅行 MOV_0008.avi", testing_support::motionJpegAvi(10, 4, green), true, 2500, 2500},
        // A short video without a time per frame kills the media backend: it is
        // never handed over, not even to be played, and keeps the length its
        // header tells.
        {"MOV_0007.mkv", testing_support::motionJpegMatroska(2, 2, green, "matroska", false), false, 1000, 1000,
         false},
        // The container is told by the bytes, whatever the name: the same
        // video under another name, or none, is never handed over either.
        {"MOV_0008.mp4", testing_support::motionJpegMatroska(1, 2, green, "matroska", false), false, 500, 500, false},
        {"MOV_0009.mov", testing_support::motionJpegMatroska(1, 2, green, "webm", false), false, 500, 500, false},
        {"MOV_0010", testing_support::motionJpegMatroska(1, 2, green, "matroska", false), false, 500, 500, false},
        {"MOV_0011.mp4", testing_support::motionJpegAvi(10, 4, green), true, 2500, 2500},
        {"MOV_0012.mkv", testing_support::photoJpegMov(12, 4, green), true, 3000, 0},
        {"MOV_0013", testing_support::motionJpegMatroska(5, 2, green), true, 2500, 2500},
        // A fragmented MP4 (as a recording written while it went on) tells the
        // times of its pictures in its fragments, wherever it tells them.
        {"MOV_0015.mp4", fragmented(FragmentTime::TrackDefault), true, 1500, 0},
        {"MOV_0016.mp4", fragmented(FragmentTime::FragmentDefault), true, 1500, 0},
        {"MOV_0017", fragmented(FragmentTime::EachSample), true, 1500, 0},
        {"MOV_0018.mp4", fragmented(FragmentTime::Nowhere), false, 0, 0, false},
        // Nothing the header reader cannot vouch for reaches the backend.
        {"MOV_0003.mp4", "no movie in here, only words", false, 0, 0, false},
        {"MOV_0004.mkv", testing_support::photoJpegMov(12, 4, green).left(300), false, 0, 0, false},
        {"MOV_0014.mov", testing_support::motionJpegMatroska(5, 2, green, "mkv"), false, 2500, 2500, false},
    };
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    FolderPhotoLibrary library;
    for (const auto& video : cases) {
        SCOPED_TRACE(video.name);
        const QString path = root + QLatin1Char('/') + QString::fromUtf8(video.name);
        ASSERT_NO_FATAL_FAILURE(write(path, video.content));
        const QUrl url = QUrl::fromLocalFile(path);
        ASSERT_TRUE(library.assetForURL(url).has_value());
        EXPECT_EQ(library.assetForURL(url)->durationMs, video.listedBefore);
        EXPECT_TRUE(library.thumbnail(url).isNull()) << "no picture before it is decoded";
        EXPECT_EQ(library.moviePlayer(url) != nullptr, video.playable);

        QObject receiver;
        std::optional<VideoDetails> told;
        EXPECT_FALSE(library.videoDetails(url, &receiver, [&told](const VideoDetails& d) { told = d; }))
            << "decoding is never done while the asker waits";
        ASSERT_TRUE(testing_support::waitUntil([&told] { return told.has_value(); }, 15000));

        EXPECT_EQ(told->poster.isNull(), !video.decodes);
        EXPECT_EQ(told->durationMs, video.durationMs);
        const std::optional<VideoDetails> known = library.videoDetails(url, &receiver, {});
        ASSERT_TRUE(known.has_value()) << "known once decoded";
        EXPECT_EQ(library.assetForURL(url)->durationMs, video.decodes ? video.durationMs : video.listedBefore);
        if (!video.decodes) {
            EXPECT_TRUE(known->thumbnail.isNull());
            EXPECT_TRUE(library.thumbnail(url).isNull());
            continue;
        }
        EXPECT_EQ(told->pixelSize, QSize(32, 24));
        EXPECT_EQ(told->poster.size(), QSize(32, 24));
        EXPECT_TRUE(testing_support::nearColour(told->poster.pixelColor(16, 12), green)) << told->poster.pixelColor(16, 12).name().toStdString();
        const QImage thumbnail = library.thumbnail(url);
        EXPECT_EQ(thumbnail.size(), QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
        EXPECT_TRUE(testing_support::nearColour(thumbnail.pixelColor(75, 75), green));
        EXPECT_EQ(known->durationMs, video.durationMs);
    }
}

// A Matroska file's header tells its length before any decoding; a cut or
// made-up header tells none, and reading it never runs past its end.
TEST(FolderPhotoLibrary, ReadsAMatroskaLengthFromItsHeaderOnly)
{
    const QString path = testing_support::homeFolder() + QStringLiteral("/Photos/clip.webm");
    const QUrl url = QUrl::fromLocalFile(path);
    FolderPhotoLibrary library;
    const QByteArray whole = testing_support::motionJpegMatroska(5, 2, Qt::red, "webm");
    ASSERT_NO_FATAL_FAILURE(write(path, whole));
    EXPECT_EQ(library.assetForURL(url).value_or(PhotoAsset()).durationMs, 2500);

    const QByteArray madeUp[] = {
        QByteArray::fromHex("1A45DFA3FF18538067FF1549A966FF4489"),       // sizes unknown, the duration cut
        QByteArray::fromHex("1A45DFA3 01FFFFFFFFFFFFFF 18538067"),        // a header larger than the file
        QByteArray::fromHex("1A45DFA380 18538067 88 1549A966 83 4489 84"), // a duration past the end
        QByteArray::fromHex("00000000000000000000"),
    };
    for (const QByteArray& content : madeUp) {
        SCOPED_TRACE(content.toHex().toStdString());
        ASSERT_NO_FATAL_FAILURE(write(path, content));
        EXPECT_EQ(library.assetForURL(url).value_or(PhotoAsset()).durationMs, 0);
    }
    // Every cut of the real header tells the length or nothing.
    for (qsizetype length = 0; length < 120; ++length) {
        ASSERT_NO_FATAL_FAILURE(write(path, whole.left(length)));
        const qint64 told = library.assetForURL(url).value_or(PhotoAsset()).durationMs;
        EXPECT_TRUE(told == 0 || told == 2500) << length << " bytes: " << told;
    }
}

// A replaced file is decoded again; an asker that is gone by then hears
// nothing, one that asked while the file was being read hears with the rest,
// and one that asked again since hears only its latest ask.
TEST(FolderPhotoLibrary, DecodesAReplacedVideoAgainForTheAskersStillThere)
{
    const QString path = testing_support::homeFolder() + QStringLiteral("/Photos/clip.mov");
    ASSERT_NO_FATAL_FAILURE(write(path, testing_support::photoJpegMov(4, 4, Qt::red)));
    const QUrl url = QUrl::fromLocalFile(path);
    FolderPhotoLibrary library;
    QStringList heard;
    auto gone = std::make_unique<QObject>();
    QObject staying;
    EXPECT_FALSE(library.videoDetails(url, gone.get(), [&heard](const VideoDetails&) { heard << QStringLiteral("gone"); }));
    EXPECT_FALSE(library.videoDetails(url, &staying, [&heard](const VideoDetails& d) {
        heard << QStringLiteral("staying %1").arg(d.durationMs);
    }));
    gone.reset();
    ASSERT_TRUE(testing_support::waitUntil([&heard] { return !heard.isEmpty(); }, 15000));
    EXPECT_EQ(heard, QStringList{QStringLiteral("staying 1000")});

    ASSERT_NO_FATAL_FAILURE(write(path, testing_support::photoJpegMov(8, 4, Qt::blue)));
    std::optional<VideoDetails> told;
    EXPECT_FALSE(library.videoDetails(url, &staying, [&told](const VideoDetails& d) { told = d; }))
        << "a replaced file is not known";
    ASSERT_TRUE(testing_support::waitUntil([&told] { return told.has_value(); }, 15000));
    EXPECT_EQ(told->durationMs, 2000);
    EXPECT_TRUE(testing_support::nearColour(told->poster.pixelColor(16, 12), Qt::blue));

    // An asker that asks again hears only its latest ask.
    const QString other = testing_support::homeFolder() + QStringLiteral("/Photos/other.mkv");
    ASSERT_NO_FATAL_FAILURE(write(other, testing_support::motionJpegMatroska(2, 2, Qt::green)));
    ASSERT_NO_FATAL_FAILURE(write(path, testing_support::photoJpegMov(6, 4, Qt::red)));
    heard.clear();
    for (const QString& file : {path, other})
        EXPECT_FALSE(library.videoDetails(QUrl::fromLocalFile(file), &staying, [&heard, file](const VideoDetails&) {
            heard << QFileInfo(file).fileName();
        }));
    ASSERT_TRUE(testing_support::waitUntil([&] { return library.videoDetails(url, nullptr, {}).has_value(); }, 15000));
    ASSERT_TRUE(testing_support::waitUntil([&heard] { return !heard.isEmpty(); }, 15000));
    testing_support::processEvents();
    EXPECT_EQ(heard, QStringList{QStringLiteral("other.mkv")});
}

// The videos of the folder are assets too, counted with the photos; an AVI
// tells its length and size from its header, other containers leave them
// unknown, and only a video whose header can be vouched for gets a player.
TEST(FolderPhotoLibrary, ListsVideosWithTheLengthTheirHeaderTells)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/IMG_0001.JPG"), picture(40, 30));
    QFile avi(root + QStringLiteral("/MOV_0002.avi"));
    ASSERT_TRUE(avi.open(QIODevice::WriteOnly));
    avi.write(testing_support::motionJpegAvi(10, 4));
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
        bool playable;
    } expected[] = {{false, 0, QSize(40, 30), false}, {true, 2500, QSize(32, 24), true}, {true, 0, QSize(), false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(assets[i].isVideo, expected[i].isVideo);
        EXPECT_EQ(assets[i].durationMs, expected[i].durationMs);
        EXPECT_EQ(assets[i].pixelSize, expected[i].size);
        EXPECT_EQ(library.assetForURL(assets[i].url).value_or(PhotoAsset()).isVideo, expected[i].isVideo);
        EXPECT_EQ(library.moviePlayer(assets[i].url) != nullptr, expected[i].playable);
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
    EXPECT_EQ(library.posterImage(albums[0], nullptr, {}).size(),
              QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
    EXPECT_TRUE(library.posterImage(albums[1], nullptr, {}).isNull());
}

// An album counts its videos apart, so that a reader filtering its assets
// counts what it shows without reading them.
TEST(FolderPhotoLibrary, CountsAndFiltersAnAlbumsPhotosAndVideos)
{
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/IMG_0001.JPG"), picture(40, 30));
    save(root + QStringLiteral("/IMG_0002.JPG"), picture(40, 30));
    write(root + QStringLiteral("/VID_0003.MP4"), "a video by its name");
    write(root + QStringLiteral("/Clips/a.avi"), testing_support::motionJpegAvi(4, 2));

    FolderPhotoLibrary library;
    const QList<PhotoAlbum> albums = library.albums();
    ASSERT_EQ(albums.size(), 2);
    const struct
    {
        const char* name;
        AssetsFilter filter;
        int saved;
        int clips;
        QStringList savedFiles;
    } cases[] = {
        {"photos", AssetsFilter::AllPhotos, 2, 0, {QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG")}},
        {"videos", AssetsFilter::AllVideos, 1, 1, {QStringLiteral("VID_0003.MP4")}},
        {"everything", AssetsFilter::AllAssets, 3, 1,
         {QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPG"), QStringLiteral("VID_0003.MP4")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoAlbum saved = albums[0];
        PhotoAlbum clips = albums[1];
        saved.assetsFilter = c.filter;
        clips.assetsFilter = c.filter;
        EXPECT_EQ(saved.numberOfAssets(), c.saved);
        EXPECT_EQ(clips.numberOfAssets(), c.clips);
        QStringList files;
        for (const PhotoAsset& asset : filteredAssets(library.assets(saved.id), c.filter))
            files << asset.url.fileName();
        EXPECT_EQ(files, c.savedFiles);
        EXPECT_EQ(filteredAssets(library.assets(clips.id), c.filter).size(), c.clips);
    }
}

// The cover of an album whose newest item is a video is the video's first
// picture: unknown until it is decoded, then told to whoever asked (unless it
// has asked again since), and known at once after that.
TEST(FolderPhotoLibrary, AnAlbumsNewestVideoIsItsCoverOnceDecoded)
{
    const QColor green(40, 170, 90);
    const QString root = testing_support::homeFolder() + QStringLiteral("/Photos");
    save(root + QStringLiteral("/IMG_0001.JPG"), picture(40, 30, Qt::blue));
    write(root + QStringLiteral("/VID_0002.MOV"), testing_support::photoJpegMov(8, 4, green));
    write(root + QStringLiteral("/Clips/a.avi"), testing_support::motionJpegAvi(4, 2));
    FolderPhotoLibrary library;
    const QList<PhotoAlbum> albums = library.albums();
    ASSERT_EQ(albums.size(), 2);
    const PhotoAlbum& saved = albums[0];
    const PhotoAlbum& clips = albums[1];

    // A row reused for another album hears only of the album it shows now.
    QObject row;
    QObject reused;
    QImage told;
    int heard = 0;
    QStringList heardByReused;
    EXPECT_TRUE(library.posterImage(saved, &reused, [&](const QImage&) { heardByReused << saved.id; }).isNull());
    EXPECT_TRUE(library.posterImage(clips, &reused, [&](const QImage&) { heardByReused << clips.id; }).isNull());
    EXPECT_TRUE(library.posterImage(saved, &row, [&](const QImage& poster) {
        told = poster;
        ++heard;
    }).isNull()) << "no cover before the video is decoded";
    ASSERT_TRUE(testing_support::waitUntil([&] { return heard > 0 && !heardByReused.isEmpty(); }, 15000));
    testing_support::processEvents();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(heardByReused, QStringList{clips.id});
    EXPECT_EQ(told.size(), QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
    EXPECT_TRUE(testing_support::nearColour(told.pixelColor(told.width() / 2, told.height() / 2), green));
    EXPECT_EQ(library.posterImage(saved, nullptr, {}), told) << "known at once afterwards";
}

// An album's cover is the newest item its filter lets through: a photos-only
// reader never has a video decoded for a cover, and an album with nothing it
// lets through has no cover at all.
TEST(FolderPhotoLibrary, AnAlbumsCoverIsTheNewestItemItsFilterLetsThrough)
{
    const struct
    {
        const char* name;
        AssetsFilter filter;
        std::optional<QColor> savedCover; // known at once; the album of one video has none at once
        QStringList decoded; // the videos decoding was asked of, in order
    } cases[] = {
        {"photos", AssetsFilter::AllPhotos, QColor(Qt::blue), {}},
        {"videos", AssetsFilter::AllVideos, std::nullopt, {QStringLiteral("IMG_0002.MOV"), QStringLiteral("a.avi")}},
        {"everything", AssetsFilter::AllAssets, QColor(Qt::blue), {QStringLiteral("a.avi")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakePhotoLibrary library;
        library.addPhoto(picture(40, 30, Qt::red), QStringLiteral("IMG_0001.JPG"));
        library.addFile(testing_support::photoJpegMov(8, 4, Qt::green), QStringLiteral("IMG_0002.MOV"));
        library.addPhoto(picture(40, 30, Qt::blue), QStringLiteral("IMG_0003.JPG"));
        library.addFile(testing_support::motionJpegAvi(4, 2), QStringLiteral("a.avi"), QStringLiteral("Clips"));
        library.holdDecoding(true);
        QList<PhotoAlbum> albums = library.albums();
        ASSERT_EQ(albums.size(), 2);
        int heard = 0;
        QStringList decoded;
        for (PhotoAlbum& album : albums) {
            album.assetsFilter = c.filter;
            const QImage cover = library.posterImage(album, nullptr, [&heard](const QImage&) { ++heard; });
            const std::optional<QColor> expected = album.isSavedPhotos ? c.savedCover : std::nullopt;
            ASSERT_EQ(cover.isNull(), !expected) << album.name.toStdString();
            if (expected) {
                EXPECT_TRUE(testing_support::nearColour(cover.pixelColor(cover.width() / 2, cover.height() / 2),
                                                        *expected));
            }
        }
        for (const QUrl& url : library.heldDecodings())
            decoded << url.fileName();
        EXPECT_EQ(decoded, c.decoded);
        testing_support::processEvents();
        EXPECT_EQ(heard, 0) << "nothing is told while the decoding is held";
    }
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
    // In the test's temporary folder, none of the application's own folders.
    EXPECT_TRUE(library.root().startsWith(QDir::tempPath() + QLatin1Char('/')));
    for (const QString& own : {Folders::documents(), Folders::caches(), Folders::preferences()})
        EXPECT_FALSE(library.root().startsWith(own)) << own.toStdString();

    library.setAccessRefused(true);
    EXPECT_TRUE(library.albums().isEmpty());
    EXPECT_FALSE(library.assetForURL(first.url).has_value());
    EXPECT_TRUE(library.writeImageToSavedPhotosAlbum(picture(5, 5)).error.isError());
}

// The pictures a person's folder holds, whatever their format, are drawn as
// they are: the square thumbnail of the grid and the album's cover, the whole
// picture within twice that, and the full picture the photo page shows (on
// white, the page's ground) each keep the picture's colours the right way up.
// A file cut short shows in the thumbnail what the page shows, or nothing in both.
TEST(FolderPhotoLibrary, ThumbnailsDrawEachKindOfPictureAsItsPageDoes)
{
    using namespace testing_support;
    const QString root = homeFolder() + QStringLiteral("/Photos");
    FolderPhotoLibrary library;
    for (const FolderPicture& picture : folderPictures()) {
        SCOPED_TRACE(picture.what);
        write(root + QLatin1Char('/') + picture.fileName, picture.bytes());
        const QUrl url = QUrl::fromLocalFile(root + QLatin1Char('/') + picture.fileName);
        QImage page = library.fullResolutionImage(url);
        EXPECT_EQ(page.isNull(), !picture.readable);
        if (!picture.readable) {
            EXPECT_TRUE(library.thumbnail(url).isNull());
            EXPECT_TRUE(library.aspectRatioThumbnail(url).isNull());
            continue;
        }
        ASSERT_EQ(page.size(), QSize(960, 640)) << "upright";
        QImage onPage(page.size(), QImage::Format_RGB32);
        onPage.fill(Qt::white);
        QPainter(&onPage).drawImage(0, 0, page);
        const QImage square = library.thumbnail(url);
        const QImage whole = library.aspectRatioThumbnail(url);
        ASSERT_EQ(square.size(), QSize(PhotoLibrary::ThumbnailSide, PhotoLibrary::ThumbnailSide));
        ASSERT_EQ(whole.size(), QSize(2 * PhotoLibrary::ThumbnailSide, 2 * PhotoLibrary::ThumbnailSide * 2 / 3));
        const struct
        {
            const char* drawn;
            const QImage& image;
        } drawings[] = {{"page", onPage}, {"thumbnail", square}, {"whole picture", whole}};
        for (const auto& drawing : drawings) {
            SCOPED_TRACE(drawing.drawn);
            const QColor top = upperHalfColour(drawing.image, drawing.image.rect());
            const QColor bottom = lowerHalfColour(drawing.image, drawing.image.rect());
            EXPECT_TRUE(nearColour(top, picture.top)) << top.name().toStdString();
            EXPECT_TRUE(nearColour(bottom, picture.bottom.isValid() ? picture.bottom
                                                                    : lowerHalfColour(onPage, onPage.rect())))
                << bottom.name().toStdString();
        }
    }
}
