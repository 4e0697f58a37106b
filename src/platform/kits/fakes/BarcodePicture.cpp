/*
 * Draws barcodes with the same on-demand engine that BarcodeDecoder reads with, so drawing may
 * load the library, and the picture is null when there is no engine.
 */
#include "fakes/BarcodePicture.h"

#include "camera/BarcodeEngine.h"

namespace platform::fakes {

namespace {

QImage draw(BarcodeEngine::Format format, const QString& text, int width, int height)
{
    BarcodeEngine* engine = barcodeEngine();
    return engine ? engine->draw(format, text, width, height) : QImage();
}

} // namespace

QImage BarcodePicture::code128(const QString& text, int width, int height)
{
    return draw(BarcodeEngine::Format::Code128, text, width, height);
}

QImage BarcodePicture::qrCode(const QString& text, int side)
{
    return draw(BarcodeEngine::Format::QRCode, text, side, side);
}

} // namespace platform::fakes
