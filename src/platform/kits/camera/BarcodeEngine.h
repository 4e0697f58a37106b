#pragma once

#include "camera/BarcodeDecoder.h"

#include <QImage>
#include <QString>

#include <optional>

namespace platform {

// Reading and drawing codes goes through zxing-cpp, which lives in a library of
// its own, loaded the first time a code is read or drawn, so that starting the
// program never pays for it. This class is all the kits and that library know
// of each other: plain C++ and Qt's value types.
class BarcodeEngine
{
public:
    enum class Format { Code128, QRCode };

    virtual ~BarcodeEngine() = default;
    // Reads the first code in a greyscale picture (Format_Grayscale8).
    virtual std::optional<BarcodeResult> read(const QImage& grey, bool thorough) = 0;
    // Black bars on white with a quiet zone; null when the text cannot be coded.
    virtual QImage draw(Format format, const QString& text, int width, int height) = 0;
};

// The library's one exported function, by this name; the engine it returns
// lives as long as the process.
inline constexpr const char* BarcodeEngineFactoryName = "trvBarcodeEngine";

// The engine, its library loaded at the first call; null (with one warning)
// when the library cannot be found or loaded: no code is read nor drawn then.
BarcodeEngine* barcodeEngine();
// Whether the library has been loaded in this process.
bool barcodeEngineLoaded();

// For tests: looks for the library only at `paths` from now on (an empty
// list: where it is normally looked for), forgetting what was found before.
void setBarcodeLibraryPaths(const QStringList& paths);

} // namespace platform
