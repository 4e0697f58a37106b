#include "Scheduler.h"
#include "TestSupport.h"
#include "camera/BarcodeDecoder.h"
#include "camera/BarcodeEngine.h"
#include "fakes/BarcodePicture.h"
#include "fakes/FakeCamera.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::fakes::BarcodePicture;

namespace {

// Looks for the barcode library at the given places for one test, then where
// it is normally found again.
class BarcodeLibraryAt
{
public:
    explicit BarcodeLibraryAt(const QStringList& paths) { setBarcodeLibraryPaths(paths); }
    ~BarcodeLibraryAt() { setBarcodeLibraryPaths({}); }
};

class CodeReader : public BarcodeCaptureDelegate
{
public:
    void captureResult(BarcodeCapture*, const BarcodeResult& result) override { codes << result.text; }
    void captureFrame(BarcodeCapture*, const QImage&) override { ++frames; }

    QStringList codes;
    int frames = 0;
};

} // namespace

// Run alone, in a process of its own, by the test below: a camera and a
// running capture load nothing of zxing-cpp; the first code drawn or read
// does, and the capture then reads its code.
TEST(BarcodeLibrary, DISABLED_Probe)
{
    fakes::FakeCamera camera;
    CodeReader reader;
    std::unique_ptr<BarcodeCapture> capture = camera.createBarcodeCapture();
    capture->setDelegate(&reader);
    capture->start();
    testing_support::clock().settle();
    EXPECT_FALSE(BarcodeDecoder::decode(QImage()).has_value());
    EXPECT_FALSE(barcodeEngineLoaded());
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("libZXing")));
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("trv_barcode")));

    camera.lastCapture()->showFrame(BarcodePicture::code128(QStringLiteral("612345678901")));
    EXPECT_TRUE(barcodeEngineLoaded());
    EXPECT_TRUE(testing_support::libraryMapped(QStringLiteral("libZXing")));
    testing_support::clock().settle();
    EXPECT_EQ(reader.codes, QStringList{QStringLiteral("612345678901")});
}

TEST(BarcodeLibrary, IsLoadedOnlyWhenTheFirstCodeIsDrawnOrRead)
{
    QString output;
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("BarcodeLibrary.DISABLED_Probe"), &output))
        << output.toStdString();
}

// Without the library the program goes on: the live picture still shows, but
// no code is read from it nor from a still picture, and none can be drawn.
TEST(BarcodeLibrary, MissingLeavesTheScannerShowingButReadingNothing)
{
    const QImage label = BarcodePicture::code128(QStringLiteral("612345678901"));
    ASSERT_FALSE(label.isNull());
    const BarcodeLibraryAt missing({testing_support::homeFolder() + QStringLiteral("/no-such-barcode-library.so")});
    fakes::FakeCamera camera;
    CodeReader reader;
    std::unique_ptr<BarcodeCapture> capture = camera.createBarcodeCapture();
    capture->setDelegate(&reader);
    capture->start();
    camera.lastCapture()->showFrame(label);
    testing_support::clock().settle();
    EXPECT_EQ(reader.frames, 1);
    EXPECT_TRUE(reader.codes.isEmpty());
    EXPECT_FALSE(BarcodeDecoder::decode(label, true).has_value());
    EXPECT_TRUE(BarcodePicture::qrCode(QStringLiteral("AB1234567890")).isNull());
    EXPECT_EQ(barcodeEngine(), nullptr);
    EXPECT_FALSE(barcodeEngineLoaded());
}
