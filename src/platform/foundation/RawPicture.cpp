/*
 * Writes an image as a fixed head followed by its pixel memory, and turns such bytes back into an
 * image. Numbers and pixels keep the machine's own byte order, so writer and reader must agree on
 * it. The reader compares the head with the image Qt allocates before it copies any pixels.
 */
#include "RawPicture.h"

#include <cstring>

namespace platform {

namespace {

constexpr char kMark[8] = {'T', 'R', 'V', 'R', 'A', 'W', '1', '\n'};

// Eight bytes of mark and four 4-byte numbers: 24 bytes, with no padding between them.
struct Head
{
    char mark[8];
    qint32 width;
    qint32 height;
    qint32 format;
    qint32 bytesPerLine;
};

} // namespace

QByteArray rawPictureBytes(const QImage& picture)
{
    Head head{};
    std::memcpy(head.mark, kMark, sizeof kMark);
    head.width = picture.width();
    head.height = picture.height();
    head.format = picture.format();
    head.bytesPerLine = static_cast<qint32>(picture.bytesPerLine());
    QByteArray bytes(reinterpret_cast<const char*>(&head), sizeof head);
    bytes.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return bytes;
}

QImage rawPicture(const char* bytes, qsizetype size)
{
    Head head{};
    if (size < qsizetype(sizeof head))
        return {};
    // Copied out because `bytes` need not be aligned for a Head.
    std::memcpy(&head, bytes, sizeof head);
    if (std::memcmp(head.mark, kMark, sizeof kMark) != 0 || head.width <= 0 || head.height <= 0 ||
        head.format <= QImage::Format_Invalid || head.format >= QImage::NImageFormats)
        return {};
    QImage picture(head.width, head.height, static_cast<QImage::Format>(head.format));
    // Qt chooses the line length itself: 3 pixels of 3 bytes are padded from 9 to 12, so two such
    // lines need exactly 24 bytes after the head.
    if (picture.isNull() || picture.bytesPerLine() != head.bytesPerLine ||
        size - qsizetype(sizeof head) != picture.sizeInBytes())
        return {};
    std::memcpy(picture.bits(), bytes + sizeof head, static_cast<size_t>(picture.sizeInBytes()));
    return picture;
}

} // namespace platform
