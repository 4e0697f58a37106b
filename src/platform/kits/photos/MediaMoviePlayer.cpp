#include "photos/MediaMoviePlayer.h"

#include "media/MediaEngine.h"

#include "Scheduler.h"

namespace platform {

MediaMoviePlayer::MediaMoviePlayer(const QUrl& url) : m_url(url) {}

MediaMoviePlayer::~MediaMoviePlayer()
{
    // Stopping still tells who listens that this player stopped.
    if (m_playback)
        m_playback->stop();
}

void MediaMoviePlayer::play()
{
    m_failureTold = false;
    // The media library is reached only when the video is played, so that
    // listing the library or making a player loads nothing.
    if (!m_playback) {
        MediaEngine* engine = mediaEngine();
        if (!engine) {
            // Told as any other video that cannot be played, after the call
            // as a player's news always comes.
            Scheduler::post([this] { failed(); }, this);
            return;
        }
        VideoPlayback::Callbacks callbacks;
        callbacks.frame = [this](const QImage& frame) { Q_EMIT frameChanged(frame); };
        callbacks.state = [this](PlaybackState state) {
            setState(state == PlaybackState::Playing  ? State::Playing
                     : state == PlaybackState::Paused ? State::Paused
                                                      : State::Stopped);
        };
        callbacks.finished = [this] { finish(FinishReason::PlaybackEnded); };
        callbacks.duration = [this](qint64 durationMs) { setDuration(durationMs); };
        callbacks.position = [this](qint64 positionMs) { setPosition(positionMs); };
        // The backend tells a file it cannot open even while it is being
        // opened, inside play(): the news comes after the call all the same.
        callbacks.failed = [this] { Scheduler::post([this] { failed(); }, this); };
        m_playback = engine->playback(m_url, std::move(callbacks));
    }
    m_playback->play();
}

// The backend may tell one failure twice (as an error and as media it cannot
// read): whoever listens hears it once per play. The failed playback goes, so
// that playing again opens the file afresh and fails again, as it should.
void MediaMoviePlayer::failed()
{
    if (m_failureTold)
        return;
    m_failureTold = true;
    m_playback.reset();
    finish(FinishReason::PlaybackError);
}

void MediaMoviePlayer::stop()
{
    if (m_playback)
        m_playback->stop();
}

void MediaMoviePlayer::pause()
{
    if (m_playback)
        m_playback->pause();
}

// Before the video is first played there is nothing to move through.
void MediaMoviePlayer::seek(qint64 positionMs)
{
    if (m_playback)
        m_playback->seek(qBound<qint64>(0, positionMs, durationMs() > 0 ? durationMs() : positionMs));
}

} // namespace platform
