#pragma once

#include <QImage>

namespace platform {

// What decoding a video tells of it.
struct VideoDetails
{
    // The picture at the start, within the poster side; null when the file
    // cannot be decoded (or has no pictures).
    QImage poster;
    // The poster cut to the library's square thumbnail; null with the poster.
    QImage thumbnail;
    qint64 durationMs = 0; // 0 when it cannot be told
    QSize pixelSize;       // the video's own size; invalid when it cannot be told
};

} // namespace platform
