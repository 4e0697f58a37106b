#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace platform {

struct BarcodeResult
{
    QString text;
    QString format; // "Code128", "QRCode", ...
};

// The barcode reader's decoder, every format it knows. Thorough decoding
// (for a still picture) tries harder and in every rotation; the quick one
// serves live frames.
class BarcodeDecoder
{
public:
    BarcodeDecoder() = delete;

    static std::optional<BarcodeResult> decode(const QImage& image, bool thorough = true);
};

} // namespace platform
