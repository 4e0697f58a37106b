#define ZX_USE_UTF8 // text() as UTF-8
#include "camera/BarcodeDecoder.h"

#include <ZXing/ReadBarcode.h>

namespace platform {

std::optional<BarcodeResult> BarcodeDecoder::decode(const QImage& image, bool thorough)
{
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(thorough);
    hints.setTryRotate(thorough);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return BarcodeResult{QString::fromStdString(result.text()),
                         QString::fromLatin1(ZXing::ToString(result.format()))};
}

} // namespace platform
