#include "photos/MediaMoviePlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

void MediaMoviePlayer::preferFFmpegBackend()
{
    // Qt's GStreamer backend crashes building its pipeline on a machine
    // without the GStreamer plugins; the FFmpeg backend plays on its own.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

MediaMoviePlayer::MediaMoviePlayer(const QUrl& url) : m_url(url)
{
    preferFFmpegBackend();
}

MediaMoviePlayer::~MediaMoviePlayer()
{
    if (m_player)
        m_player->stop();
}

// The backend is reached only when the video is played, so that listing the
// library or making a player opens no media pipeline.
void MediaMoviePlayer::open()
{
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_sink = new QVideoSink(this);
    m_player->setAudioOutput(m_audio);
    m_player->setVideoSink(m_sink);
    m_player->setSource(m_url);
    connect(m_sink, &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) { Q_EMIT frameChanged(frame.toImage()); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        setState(state == QMediaPlayer::PlayingState  ? State::Playing
                 : state == QMediaPlayer::PausedState ? State::Paused
                                                      : State::Stopped);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            Q_EMIT finished();
    });
}

void MediaMoviePlayer::play()
{
    if (!m_player)
        open();
    m_player->play();
}

void MediaMoviePlayer::stop()
{
    if (m_player)
        m_player->stop();
}

} // namespace platform
