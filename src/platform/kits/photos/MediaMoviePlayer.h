#pragma once

#include "photos/MoviePlayer.h"

#include <QUrl>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace platform {

// A movie player over Qt Multimedia: the file's pictures through a video
// sink, its sound to the default output.
class MediaMoviePlayer final : public MoviePlayer
{
public:
    explicit MediaMoviePlayer(const QUrl& url);

    // Qt Multimedia picks its backend once, at its first use (a sound may
    // come before any video): the program calls this before anything plays.
    static void preferFFmpegBackend();
    ~MediaMoviePlayer() override;

    void play() override;
    void stop() override;

private:
    void open();

    QUrl m_url;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QVideoSink* m_sink = nullptr;
};

} // namespace platform
