#pragma once

#include "photos/FolderPhotoLibrary.h"
#include "photos/MoviePlayer.h"

#include <QHash>
#include <QPointer>
#include <QTemporaryDir>

namespace platform::fakes {

// A player that plays nothing: play() and stop() only change its state, and
// the test ends the video with finish(), or has it found unplayable with fail().
class FakeMoviePlayer final : public MoviePlayer
{
public:
    void play() override { setState(State::Playing); }
    void stop() override { setState(State::Stopped); }
    void pause() override { setState(State::Paused); }
    void seek(qint64 positionMs) override { setPosition(qBound<qint64>(0, positionMs, durationMs())); }
    // What the media library would tell of the video: its length, and where
    // playing has come to.
    void tellDuration(qint64 durationMs) { setDuration(durationMs); }
    void tellPosition(qint64 positionMs) { setPosition(positionMs); }
    void finish() { MoviePlayer::finish(FinishReason::PlaybackEnded); }
    void fail() { MoviePlayer::finish(FinishReason::PlaybackError); }
};

// A photo library of its own in a temporary folder, which the test fills with
// pictures, and whose access it can refuse.
class FakePhotoLibrary final : public FolderPhotoLibrary
{
public:
    FakePhotoLibrary();

    // Adds a picture to the saved-photos album (album empty) or to an album; answers its asset.
    PhotoAsset addPhoto(const QImage& image, const QString& name, const QString& album = {});
    // Adds a file of that content (a real video, say) as the library finds it.
    PhotoAsset addFile(const QByteArray& content, const QString& name, const QString& album = {});
    // Adds a video file of that length, whose content is not a video at all.
    PhotoAsset addVideo(const QString& name, qint64 durationMs, const QString& album = {});
    void setAccessRefused(bool refused) { m_refused = refused; }
    // Players that play through the media library, as the folder library
    // makes them (none for a file it cannot vouch for), in place of fakes.
    void setRealPlayers(bool real) { m_realPlayers = real; }
    std::unique_ptr<MoviePlayer> moviePlayer(const QUrl& url) override;
    // While held, a video's details asked for are kept and not decoded, so a
    // test sees the screen before the decoding tells them; letting go starts
    // every decoding kept, in the order asked.
    void holdDecoding(bool held);
    // The videos whose decoding is held now, in the order asked.
    QList<QUrl> heldDecodings() const;
    std::optional<VideoDetails> videoDetails(const QUrl& url, const QObject* receiver,
                                             VideoDetailsDone done) override;
    // The fake players made, oldest first (null once the screen released one).
    QList<QPointer<FakeMoviePlayer>> players() const { return m_players; }

protected:
    bool isReadable() const override { return !m_refused && FolderPhotoLibrary::isReadable(); }
    PhotoAsset videoAssetOf(const QString& path) const override;

private:
    explicit FakePhotoLibrary(std::unique_ptr<QTemporaryDir> folder);

    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_refused = false;
    bool m_realPlayers = false;
    QHash<QString, qint64> m_durations;
    struct HeldDecoding
    {
        QUrl url;
        QPointer<const QObject> receiver;
        bool toldToReceiver = false; // else told to no one in particular
        VideoDetailsDone done;
    };
    bool m_decodingHeld = false;
    QList<HeldDecoding> m_heldDecodings;
    QList<QPointer<FakeMoviePlayer>> m_players;
};

} // namespace platform::fakes
