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
};

ContainerHeader readContainerHeader(const QString& path);

} // namespace platform
