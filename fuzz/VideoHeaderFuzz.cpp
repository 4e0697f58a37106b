// Any bytes as a video file: reading its container's header never crashes nor
// reads past the file, vouches only for a container it knows and tells no
// negative length, nor a size for bytes of no known container.
#include "photos/VideoContainerHeader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

platform::ContainerHeader read(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return platform::readContainerHeader(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::ContainerHeader header = read(bytes);
    require(header.durationMs >= 0);
    require(!header.decodable || header.container != platform::VideoContainer::Unknown);
    require(header.container != platform::VideoContainer::Unknown || !header.size.isValid());
    return 0;
}
