#pragma once

#include <QSize>
#include <QString>

class QIODevice;

namespace platform {

// The video containers known by their first bytes, whatever the file's name.
enum class VideoContainer { Unknown, Avi, Matroska, IsoMedia /* MP4, QuickTime */ };

// What a container's header tells without decoding anything: an AVI's
// length and size, a Matroska file's length; nothing for the others.
struct ContainerHeader
{
    VideoContainer container = VideoContainer::Unknown;
    qint64 durationMs = 0;
    QSize size;
    // True only for a file whose header this reader vouches for: a container
    // it knows by its bytes, read whole up to its pictures, each of whose
    // video tracks tells a time per frame. The media backend dies on some
    // files (a Matroska video without a time per frame: an arithmetic fault in
    // its render thread, whatever the file is called); a file not vouched for
    // is never handed to it.
    bool decodable = false;
};

// Reads the file's header; a file that cannot be read tells nothing.
ContainerHeader readContainerHeader(const QString& path);
// The same from any device open for reading (seekable: a file, a buffer).
ContainerHeader readContainerHeader(QIODevice& device);

// The container the file's first bytes tell, reading nothing more.
VideoContainer videoContainerOf(const QString& path);

} // namespace platform
