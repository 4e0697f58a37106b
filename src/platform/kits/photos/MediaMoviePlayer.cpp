#include "photos/MediaMoviePlayer.h"

#include "media/MediaEngine.h"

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
    // The media library is reached only when the video is played, so that
    // listing the library or making a player loads nothing.
    if (!m_playback) {
        MediaEngine* engine = mediaEngine();
        if (!engine)
            return;
        VideoPlayback::Callbacks callbacks;
        callbacks.frame = [this](const QImage& frame) { Q_EMIT frameChanged(frame); };
        callbacks.state = [this](PlaybackState state) {
            setState(state == PlaybackState::Playing  ? State::Playing
                     : state == PlaybackState::Paused ? State::Paused
                                                      : State::Stopped);
        };
        callbacks.finished = [this] { Q_EMIT finished(); };
        m_playback = engine->playback(m_url, std::move(callbacks));
    }
    m_playback->play();
}

void MediaMoviePlayer::stop()
{
    if (m_playback)
        m_playback->stop();
}

} // namespace platform
