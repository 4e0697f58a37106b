#pragma once

#include <QImage>
#include <QString>

namespace platform::fakes {

// Barcode pictures for tests and for trying the scanner: black bars on white
// with a quiet zone, as a printed label shows them.
class BarcodePicture
{
public:
    BarcodePicture() = delete;

    static QImage code128(const QString& text, int width = 600, int height = 200);
    static QImage qrCode(const QString& text, int side = 300);
};

} // namespace platform::fakes
