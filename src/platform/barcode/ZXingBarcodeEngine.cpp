// zxing's Result::text() is a std::string with this and a std::wstring without: one
// inline function under one name with two types, of which a Debug build links either.
// This library is the one place of ours that reads codes, so that no program holds both.
#define ZX_USE_UTF8
#include "camera/BarcodeEngine.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <exception>

namespace {

// Every format zxing-cpp knows is read; thorough reading (a still picture)
// tries harder and in every rotation, the quick one serves live frames.
class ZXingBarcodeEngine final : public platform::BarcodeEngine
{
public:
    std::optional<platform::BarcodeResult> read(const QImage& grey, bool thorough) override
    {
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(grey.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setTryHarder(thorough);
        hints.setTryRotate(thorough);
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (!result.isValid())
            return std::nullopt;
        return platform::BarcodeResult{QString::fromStdString(result.text()),
                                       QString::fromLatin1(ZXing::ToString(result.format()))};
    }

    QImage draw(Format format, const QString& text, int width, int height) override
    {
        const ZXing::BarcodeFormat zxingFormat =
            format == Format::QRCode ? ZXing::BarcodeFormat::QRCode : ZXing::BarcodeFormat::Code128;
        ZXing::BitMatrix bits;
        try {
            bits = ZXing::MultiFormatWriter(zxingFormat).setMargin(20).encode(text.toStdString(), width, height);
        } catch (const std::exception&) {
            return {};
        }
        QImage image(bits.width(), bits.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < bits.height(); ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < bits.width(); ++x)
                row[x] = bits.get(x, y) ? 0 : 255;
        }
        return image;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::BarcodeEngine* trvBarcodeEngine()
{
    static ZXingBarcodeEngine engine;
    return &engine;
}
