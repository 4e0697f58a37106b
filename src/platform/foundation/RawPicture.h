#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// A picture's pixels as they lie in memory, behind a short head (a mark, the
// size, the format, the bytes a line). The build keeps the start-up picture in
// this form beside its PNG (tools/raw-picture), since reading it is then one
// copy where decoding the PNG took a third of the main thread's work before the
// first frame; everything else is read from its PNG or drawing.
QByteArray rawPictureBytes(const QImage& picture);
// The picture those bytes hold; a null image when they hold none (another
// mark, a head that disagrees with the length).
QImage rawPicture(const char* bytes, qsizetype size);

} // namespace platform
