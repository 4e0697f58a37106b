/*
 * Follows pictures from a camera to the codes read from them: first the decoder alone, then
 * captures fed by files, then a fake capture fed by hand. A capture reports to its delegate later,
 * when the test clock is advanced or settled, so the tests start it, move the clock and then look
 * at what the delegate noted. The rest covers what has to end with a capture: queued results, and
 * the torch, which belongs to the camera and not to the capture.
 */
#include "Scheduler.h"
#include "TestSupport.h"
#include "camera/BarcodeDecoder.h"
#include "camera/LocalCamera.h"
#include "fakes/BarcodePicture.h"
#include "fakes/FakeCamera.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTransform>

using namespace platform;
using platform::fakes::BarcodePicture;

namespace {

// The decoder's table repeats these digits as plain text, so both have to change together.
const QString waybill = QStringLiteral("612345678901");

// Notes what a capture reports. The codes keep their order and their repeats, because a label seen
// twice has to show up twice.
class Scanner : public QObject, public BarcodeCaptureDelegate
{
public:
    void captureResult(BarcodeCapture*, const BarcodeResult& result) override { codes << result.text; }
    void captureCameraIsReady(BarcodeCapture*) override { ++ready; }
    void captureFrame(BarcodeCapture*, const QImage&) override { ++frames; }

    QStringList codes;
    int ready = 0;
    int frames = 0;
};

// A picture of a label: the code somewhere on a larger grey sheet.
QImage onASheet(const QImage& code, int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    // The code is centred across the sheet and has a third of the free height above it: a code 400
    // wide on a sheet of 1000 starts at x = 300. A null image draws nothing, which is how the
    // blank sheets are made.
    painter.drawImage((width - code.width()) / 2, (height - code.height()) / 3, code);
    return sheet;
}

void saveFrame(const QString& folder, const QString& name, const QImage& image)
{
    QDir().mkpath(folder);
    // A failed ASSERT leaves only this helper. The test is marked as failed but goes on without
    // the picture.
    ASSERT_TRUE(image.save(folder + QLatin1Char('/') + name));
}

} // namespace

TEST(BarcodeDecoder, ReadsCodesInEveryFormItMeets)
{
    const QImage label = BarcodePicture::code128(waybill);
    const struct
    {
        const char* name;
        QImage image;
        const char* text; // nullptr: nothing to read
        const char* format;
    } cases[] = {
        {"code 128", label, "612345678901", "Code128"},
        {"letters", BarcodePicture::code128(QStringLiteral("AB1234567890")), "AB1234567890", "Code128"},
        {"qr code", BarcodePicture::qrCode(QStringLiteral("https://example.com/t?no=612345678901")),
         "https://example.com/t?no=612345678901", "QRCode"},
        {"on a sheet", onASheet(label, 1000, 700), "612345678901", "Code128"},
        {"turned", label.transformed(QTransform().rotate(90)), "612345678901", "Code128"},
        {"blank", onASheet(QImage(), 400, 300), nullptr, nullptr},
        {"null", QImage(), nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<BarcodeResult> result = BarcodeDecoder::decode(c.image);
        // Stops before the texts are compared if a code is found where none is expected, or the
        // reverse. Past this line a result means that the case has a text.
        ASSERT_EQ(result.has_value(), c.text != nullptr);
        if (result) {
            EXPECT_EQ(result->text, QString::fromUtf8(c.text));
            EXPECT_EQ(result->format, QString::fromUtf8(c.format));
        }
    }
}

TEST(LocalCamera, ACaptureReadsThePicturesOfItsFolderInTurn)
{
    const QString folder = testing_support::homeFolder() + QStringLiteral("/Camera");
    // The numbers at the front of the names set the order in which the frames are expected.
    saveFrame(folder, QStringLiteral("1-label.png"), onASheet(BarcodePicture::code128(waybill), 800, 500));
    saveFrame(folder, QStringLiteral("2-empty.png"), onASheet(QImage(), 800, 500));
    saveFrame(folder, QStringLiteral("3-large.jpg"),
              onASheet(BarcodePicture::code128(QStringLiteral("812345678901"), 1800, 500), 3000, 2000));
    LocalCamera camera; // home/Camera by default
    EXPECT_TRUE(camera.isAvailable());
    EXPECT_EQ(camera.frameFiles().size(), 3);

    Scanner scanner;
    std::unique_ptr<BarcodeCapture> capture = camera.createBarcodeCapture();
    capture->setDelegate(&scanner);
    capture->start();
    // Readiness is reported once the clock moves, so a caller can finish its own setup after
    // start() before it hears anything.
    EXPECT_EQ(scanner.ready, 0); // never inside start()
    // One millisecond short of the period the capture is ready but has shown no frame. The next
    // millisecond brings the first one.
    testing_support::clock().advance(LocalCamera::FramePeriodMs - 1);
    EXPECT_EQ(scanner.ready, 1);
    EXPECT_EQ(scanner.frames, 0);
    testing_support::clock().advance(1);
    EXPECT_EQ(scanner.codes, QStringList{waybill});
    testing_support::clock().advance(3 * LocalCamera::FramePeriodMs); // empty, large, then the label again
    // Four frames give three codes: label, empty, large, label again. The empty picture counts as
    // a frame but adds no code, and the repeated label is reported again.
    EXPECT_EQ(scanner.frames, 4);
    EXPECT_EQ(scanner.codes, (QStringList{waybill, QStringLiteral("812345678901"), waybill}));

    capture->stop();
    // Ten more periods would bring ten more frames if stop() left the timing running.
    testing_support::clock().advance(10 * LocalCamera::FramePeriodMs);
    EXPECT_EQ(scanner.frames, 4);
    EXPECT_EQ(scanner.codes.size(), 3);
}

TEST(LocalCamera, TakesItsPicturesFromAFileOrNowhere)
{
    const QString file = testing_support::homeFolder() + QStringLiteral("/label.png");
    saveFrame(testing_support::homeFolder(), QStringLiteral("label.png"), BarcodePicture::code128(waybill));
    LocalCamera single(file);
    EXPECT_EQ(single.frameFiles(), QStringList{file});
    EXPECT_EQ(single.takePicture().size(), BarcodePicture::code128(waybill).size());

    LocalCamera nowhere(testing_support::homeFolder() + QStringLiteral("/no-such-folder"));
    EXPECT_FALSE(nowhere.isAvailable());
    EXPECT_TRUE(nowhere.takePicture().isNull());
    Scanner scanner;
    std::unique_ptr<BarcodeCapture> capture = nowhere.createBarcodeCapture();
    capture->setDelegate(&scanner);
    capture->start();
    testing_support::clock().advance(5 * LocalCamera::FramePeriodMs);
    // A capture without pictures still becomes ready, so readiness alone doesn't tell that frames
    // will follow.
    EXPECT_EQ(scanner.ready, 1);
    EXPECT_EQ(scanner.frames, 0);

    qputenv("TRELVO_CAMERA", file.toUtf8());
    EXPECT_EQ(LocalCamera::fromEnvironment()->source(), file);
    // The variable belongs to the whole process, so it is removed again to keep it from later
    // tests that read it.
    qunsetenv("TRELVO_CAMERA");
}

TEST(BarcodeCapture, DeliversNothingReadBeforeAStop)
{
    fakes::FakeCamera camera;
    Scanner scanner;
    std::unique_ptr<BarcodeCapture> capture = camera.createBarcodeCapture();
    // A plain pointer to the capture made just above, used to feed it by hand. The unique_ptr owns
    // the object, so this pointer must not be used after capture.reset().
    fakes::FakeBarcodeCapture* fake = camera.lastCapture();
    capture->setDelegate(&scanner);

    fake->deliverCode(waybill); // not running: nothing
    capture->start();
    fake->showFrame(BarcodePicture::code128(waybill));
    fake->deliverCode(QStringLiteral("61234567890"));
    EXPECT_TRUE(scanner.codes.isEmpty()); // on the main queue, not inside the call
    testing_support::clock().settle();
    // Both codes arrive in the order they were given. Only showFrame() brings a picture, so one
    // frame is counted for two codes.
    EXPECT_EQ(scanner.codes, (QStringList{waybill, QStringLiteral("61234567890")}));
    EXPECT_EQ(scanner.frames, 1);

    // Read, then stopped before the main queue turned: dropped, also after a new start.
    fake->deliverCode(QStringLiteral("stale-before-stop"));
    capture->stop();
    // Starting again before the queue turns is the hard case: the capture is running when the
    // stale code's turn comes, so a check for "running" at that moment would let it through.
    capture->start();
    fake->deliverCode(QStringLiteral("after-restart"));
    testing_support::clock().settle();
    EXPECT_EQ(scanner.codes.last(), QStringLiteral("after-restart"));
    EXPECT_FALSE(scanner.codes.contains(QStringLiteral("stale-before-stop")));

    // Nothing reaches a scanner that is gone, nor comes from a capture that is gone.
    auto gone = std::make_unique<Scanner>();
    capture->setDelegate(gone.get());
    fake->deliverCode(waybill);
    gone.reset();
    // The queue has to turn while the old delegate is gone. Setting the new one first would no
    // longer test a result whose receiver was destroyed.
    testing_support::clock().settle();
    capture->setDelegate(&scanner);
    fake->deliverCode(waybill);
    // Taken while one code is still queued. The count must stay the same once the capture is
    // destroyed and the queue has turned.
    const int before = static_cast<int>(scanner.codes.size());
    capture.reset();
    testing_support::clock().settle();
    EXPECT_EQ(scanner.codes.size(), before);
}

TEST(Camera, TheTorchGoesOutWhenACaptureStops)
{
    const struct
    {
        const char* how;
        // Takes the owning pointer by reference so that an ending can destroy the capture as well
        // as stop it.
        std::function<void(std::unique_ptr<BarcodeCapture>&)> end;
    } endings[] = {
        {"stopped", [](std::unique_ptr<BarcodeCapture>& c) { c->stop(); }},
        {"destroyed while running", [](std::unique_ptr<BarcodeCapture>& c) { c.reset(); }},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.how);
        // Declared before the capture, so the camera outlives it and can still be asked about the
        // torch after the capture is destroyed.
        fakes::FakeCamera camera;
        std::unique_ptr<BarcodeCapture> capture = camera.createBarcodeCapture();
        capture->start();
        camera.setTorchOn(true);
        EXPECT_TRUE(camera.isTorchOn());
        e.end(capture);
        EXPECT_FALSE(camera.isTorchOn());
    }

    fakes::FakeCamera noTorch(false);
    // Switching on a torch that isn't there must leave the state off and not just be remembered.
    noTorch.setTorchOn(true);
    EXPECT_FALSE(noTorch.hasTorch());
    EXPECT_FALSE(noTorch.isTorchOn());

    LocalCamera local;
    EXPECT_TRUE(local.hasTorch());
    local.setTorchOn(true);
    EXPECT_TRUE(local.isTorchOn());
    local.setTorchOn(false);
    EXPECT_FALSE(local.isTorchOn());
}
