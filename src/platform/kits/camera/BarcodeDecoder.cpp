// zxing's Result::text() is a std::string with this and a std::wstring without: one
// inline function under one name with two types, of which a Debug build links either.
// This is the one file of ours that reads codes, so that no program holds both.
#define ZX_USE_UTF8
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
