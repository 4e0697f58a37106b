#pragma once

#include "photos/MoviePlayer.h"

#include <QUrl>

#include <memory>

namespace platform {

class VideoPlayback;

// A movie player over the media library: the file's pictures come as
// frames, its sound goes to the default output. Without the media library
// the movie does not play and its state stays Stopped.
class MediaMoviePlayer final : public MoviePlayer
{
public:
    explicit MediaMoviePlayer(const QUrl& url);
    ~MediaMoviePlayer() override;

    void play() override;
    void stop() override;

private:
    QUrl m_url;
    std::unique_ptr<VideoPlayback> m_playback;
};

} // namespace platform
