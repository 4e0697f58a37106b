/*
 * Converts a picture to 8-bit greyscale for the engine; a null picture returns first, without
 * asking for the engine at all.
 */
#include "camera/BarcodeDecoder.h"

#include "camera/BarcodeEngine.h"

namespace platform {

std::optional<BarcodeResult> BarcodeDecoder::decode(const QImage& image, bool thorough)
{
    if (image.isNull())
        return std::nullopt;
    BarcodeEngine* engine = barcodeEngine();
    if (!engine)
        return std::nullopt;
    return engine->read(image.convertToFormat(QImage::Format_Grayscale8), thorough);
}

} // namespace platform
