#include "fakes/BarcodePicture.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace platform::fakes {

namespace {

QImage draw(ZXing::BarcodeFormat format, const QString& text, int width, int height)
{
    const ZXing::BitMatrix bits =
        ZXing::MultiFormatWriter(format).setMargin(20).encode(text.toStdString(), width, height);
    QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < bits.width(); ++x)
            row[x] = bits.get(x, y) ? 0 : 255;
    }
    return image;
}

} // namespace

QImage BarcodePicture::code128(const QString& text, int width, int height)
{
    return draw(ZXing::BarcodeFormat::Code128, text, width, height);
}

QImage BarcodePicture::qrCode(const QString& text, int side)
{
    return draw(ZXing::BarcodeFormat::QRCode, text, side, side);
}

} // namespace platform::fakes
