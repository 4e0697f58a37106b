#pragma once

#include "photos/MoviePlayer.h"

#include <QUrl>

#include <memory>

namespace platform {

class VideoPlayback;

// A movie player over the media library: the file's pictures come as
// frames, its sound goes to the default output. Without the media library,
// or with a file the library cannot read, the movie does not play: its state
// stays Stopped and playing finishes with a playback error.
class MediaMoviePlayer final : public MoviePlayer
{
public:
    explicit MediaMoviePlayer(const QUrl& url);
    ~MediaMoviePlayer() override;

    void play() override;
    void stop() override;
    void pause() override;
    void seek(qint64 positionMs) override;

private:
    void failed();

    QUrl m_url;
    bool m_failureTold = false;
    std::unique_ptr<VideoPlayback> m_playback;
};

} // namespace platform
