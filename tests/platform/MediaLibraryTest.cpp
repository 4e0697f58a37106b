#include "EmissionCounter.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "VideoFixtures.h"
#include "media/MediaEngine.h"
#include "photos/FolderPhotoLibrary.h"
#include "photos/MoviePlayer.h"
#include "sound/LocalSoundPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

using namespace platform;

namespace {

// Looks for the media library at the given places for one test, then where
// it is normally found again.
class MediaLibraryAt
{
public:
    explicit MediaLibraryAt(const QStringList& paths) { setMediaLibraryPaths(paths); }
    ~MediaLibraryAt() { setMediaLibraryPaths({}); }
};

QUrl writeVideo(const QString& name, const QByteArray& content = testing_support::motionJpegAvi(10, 4, QColor(40, 170, 90)))
{
    const QString path = testing_support::homeFolder() + QStringLiteral("/Photos/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return QUrl::fromLocalFile(path);
}

} // namespace

// Listing the library's videos, making their players and a sound player
// loads nothing of the media library; the first sound does.
TEST(MediaLibrary, IsLoadedOnlyWhenTheFirstSoundPlays)
{
    const MediaLibraryAt usual({});
    const QUrl url = writeVideo(QStringLiteral("MOV_0001.avi"));
    ASSERT_FALSE(url.isEmpty());
    FolderPhotoLibrary library;
    ASSERT_TRUE(library.assetForURL(url).has_value());
    EXPECT_EQ(library.assetForURL(url)->durationMs, 2500);
    std::unique_ptr<MoviePlayer> player = library.moviePlayer(url);
    ASSERT_NE(player, nullptr);
    LocalSoundPlayer sounds;
    EXPECT_FALSE(mediaEngineLoaded());

    sounds.playSystemSound(QStringLiteral(":/resources/sounds/beep.wav"));
    EXPECT_TRUE(mediaEngineLoaded());
}

// Without the media library the program goes on: a sound is silent, a video
// keeps its placeholder with the length its container tells, and its player
// does not start.
TEST(MediaLibrary, MissingLeavesSoundsSilentAndVideosAsPlaceholders)
{
    const MediaLibraryAt missing({testing_support::homeFolder() + QStringLiteral("/no-such-media-library.so")});
    const QUrl url = writeVideo(QStringLiteral("MOV_0002.avi"));
    ASSERT_FALSE(url.isEmpty());

    LocalSoundPlayer sounds;
    sounds.playSystemSound(QStringLiteral(":/resources/sounds/beep.wav"));
    EXPECT_EQ(mediaEngine(), nullptr);

    FolderPhotoLibrary library;
    QObject receiver;
    std::optional<VideoDetails> told;
    EXPECT_FALSE(library.videoDetails(url, &receiver, [&told](const VideoDetails& d) { told = d; }));
    testing_support::clock().settle();
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->poster.isNull());
    EXPECT_TRUE(told->thumbnail.isNull());
    EXPECT_EQ(told->durationMs, 2500);
    EXPECT_TRUE(library.thumbnail(url).isNull());

    std::unique_ptr<MoviePlayer> player = library.moviePlayer(url);
    ASSERT_NE(player, nullptr);
    bool framed = false;
    QList<MoviePlayer::FinishReason> finished;
    QObject::connect(player.get(), &MoviePlayer::frameChanged, [&framed] { framed = true; });
    QObject::connect(player.get(), &MoviePlayer::finished,
                     [&finished](MoviePlayer::FinishReason reason) { finished << reason; });
    player->play();
    EXPECT_TRUE(finished.isEmpty()) << "told after the call, as a player's news comes";
    testing_support::clock().settle();
    EXPECT_EQ(player->state(), MoviePlayer::State::Stopped);
    EXPECT_FALSE(framed);
    EXPECT_EQ(finished, QList<MoviePlayer::FinishReason>{MoviePlayer::FinishReason::PlaybackError})
        << "a video that cannot play says so";
    EXPECT_FALSE(mediaEngineLoaded());
}

// Played through the media library, a video tells its length and where it
// stands; paused, it stays paused where it is moved to, and plays on from there;
// stopped while it plays, it plays again with its pictures.
TEST(MediaLibrary, AVideoPausesAndMovesWhereItIsTold)
{
    const MediaLibraryAt usual({});
    const QUrl url = writeVideo(QStringLiteral("MOV_0020.avi"), testing_support::motionJpegAvi(40, 4));
    ASSERT_FALSE(url.isEmpty());
    FolderPhotoLibrary library;
    std::unique_ptr<MoviePlayer> player = library.moviePlayer(url);
    ASSERT_NE(player, nullptr);
    QList<qint64> positions;
    QObject::connect(player.get(), &MoviePlayer::positionChanged, [&positions](qint64 ms) { positions << ms; });
    player->play();
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return player->state() == MoviePlayer::State::Playing && player->durationMs() == 10000; }, 15000));

    player->pause();
    ASSERT_TRUE(testing_support::waitUntil([&] { return player->state() == MoviePlayer::State::Paused; }, 15000));
    player->seek(6000);
    ASSERT_TRUE(testing_support::waitUntil([&] { return qAbs(player->positionMs() - 6000) <= 300; }, 15000))
        << player->positionMs();
    EXPECT_EQ(player->state(), MoviePlayer::State::Paused) << "moving does not play";
    EXPECT_EQ(positions.last(), player->positionMs()) << "each place is told";

    player->seek(60000);
    ASSERT_TRUE(testing_support::waitUntil([&] { return player->positionMs() > 6300; }, 15000));
    EXPECT_LE(player->positionMs(), 10000) << "kept within the length";

    player->seek(3000);
    ASSERT_TRUE(testing_support::waitUntil([&] { return qAbs(player->positionMs() - 3000) <= 300; }, 15000));
    player->play();
    ASSERT_TRUE(testing_support::waitUntil([&] { return player->state() == MoviePlayer::State::Playing; }, 15000));
    ASSERT_TRUE(testing_support::waitUntil([&] { return player->positionMs() > 3300; }, 15000))
        << "it plays on from where it was moved to";
    EXPECT_LT(player->positionMs(), 9000);

    player->stop();
    ASSERT_TRUE(testing_support::waitUntil([&] { return player->state() == MoviePlayer::State::Stopped; }, 15000));
    testing_support::processEvents(); // pictures handed over before the stop
    QImage frame;
    QObject::connect(player.get(), &MoviePlayer::frameChanged, [&frame](const QImage& image) {
        if (!image.isNull())
            frame = image;
    });
    player->play();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !frame.isNull(); }, 15000)) << "its pictures come again";
    EXPECT_EQ(frame.size(), QSize(32, 24));
    EXPECT_EQ(player->state(), MoviePlayer::State::Playing);
    player->stop();
}

// A file the media library opens and cannot read ends its playing with one
// playback error, though the backend tells it both as an error and as media
// it cannot read; played again, it says so again.
TEST(MediaLibrary, AFileItCannotReadEndsPlayingWithOneError)
{
    const MediaLibraryAt usual({});
    // Its main header reads, so the library lets it play; its streams are cut off.
    const QString path = testing_support::homeFolder() + QStringLiteral("/Photos/VID_0001.avi");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testing_support::motionJpegAvi(5, 25).left(120));
    file.close();
    FolderPhotoLibrary library;
    std::unique_ptr<MoviePlayer> player = library.moviePlayer(QUrl::fromLocalFile(path));
    ASSERT_NE(player, nullptr);
    QList<MoviePlayer::FinishReason> finished;
    QObject::connect(player.get(), &MoviePlayer::finished,
                     [&finished](MoviePlayer::FinishReason reason) { finished << reason; });
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        player->play();
        ASSERT_TRUE(testing_support::waitUntil([&] { return finished.size() >= round; }, 15000));
        // Whatever else the backend still has to tell comes within its next turns.
        testing_support::waitUntil([] { return false; }, 300);
        EXPECT_EQ(finished, QList<MoviePlayer::FinishReason>(round, MoviePlayer::FinishReason::PlaybackError));
        EXPECT_EQ(player->state(), MoviePlayer::State::Stopped);
    }
}

// A probe let go from its own frame call (as the video reader lets go of one
// at its first picture) while the main thread was busy and the backend went
// on handing frames over: those frames, queued for the main thread, are
// dropped, and nothing of the probe is called again.
TEST(MediaLibrary, AProbeGoneWithFramesQueuedIsCalledNoMore)
{
    const MediaLibraryAt usual({});
    const QUrl url = writeVideo(QStringLiteral("MOV_0003.avi"), testing_support::motionJpegAvi(100, 25));
    ASSERT_FALSE(url.isEmpty());
    MediaEngine* engine = mediaEngine();
    ASSERT_NE(engine, nullptr);

    QObject parent;
    std::unique_ptr<VideoProbe> probe;
    EmissionCounter handedOver;
    bool gone = false;
    int calledAfter = 0;
    int queuedWhenGone = 0;
    VideoProbe::Callbacks callbacks;
    callbacks.loaded = [&](qint64, QSize, bool) {
        if (gone)
            ++calledAfter;
        else
            probe->decode();
    };
    callbacks.frame = [&](const QImage&) {
        if (gone) {
            ++calledAfter;
            return;
        }
        // Busy until the backend has handed a few more frames over.
        const int before = handedOver.count();
        for (int waited = 0; handedOver.count() < before + 3 && waited < 10'000; waited += 5)
            QThread::msleep(5);
        queuedWhenGone = handedOver.count() - before;
        // Whatever comes from here on, during the probe's end or after it, is too late.
        gone = true;
        probe.reset();
    };
    callbacks.failed = [&] {
        if (gone)
            ++calledAfter;
    };
    probe = engine->probe(url, std::move(callbacks), &parent);
    QObject* sink = nullptr;
    for (QObject* child : parent.findChildren<QObject*>())
        if (child->inherits("QVideoSink"))
            sink = child;
    ASSERT_NE(sink, nullptr);
    ASSERT_TRUE(QObject::connect(sink, SIGNAL(videoFrameChanged(QVideoFrame)), &handedOver, SLOT(record()),
                                 Qt::DirectConnection));
    probe->open();
    ASSERT_TRUE(testing_support::waitUntil([&] { return gone; }, 15000));
    ASSERT_GE(queuedWhenGone, 3) << "frames were queued as the probe went";
    testing_support::processEvents();
    testing_support::processEvents();
    EXPECT_EQ(calledAfter, 0);
}
