#pragma once

#include <QSize>
#include <QString>

namespace platform {

// What a container's header tells without decoding anything: an AVI's
// length and size, a Matroska file's length; nothing for the others.
struct ContainerHeader
{
    qint64 durationMs = 0;
    QSize size;
    // False for a file the media backend is known to die on: a Matroska
    // video without a time per frame. Such a file is never handed to it.
    bool decodable = true;
};

ContainerHeader readContainerHeader(const QString& path);

} // namespace platform
