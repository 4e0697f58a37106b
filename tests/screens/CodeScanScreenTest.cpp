// The shared scanner: what ends a scan, who hears it, and that the camera and
// the torch run only while the scanner is on screen.
#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "fakes/BarcodePicture.h"
#include "testing/Snapshot.h"

#include <QFile>
#include <QtEndian>

namespace {

class CodeScanScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        scanner = new TRVCodeScanViewController(&keeper);
        TRVCodeScanViewController::setShared(scanner);
        root = new TRVBaseViewController;
        navigation = new TRVNavigationController(root);
        window->setRootViewController(navigation);
        platform::NotificationCenter::defaultCenter().addObserver(
            &keeper, TRVCodeScanViewController::codeScanFinishedNotification(),
            [this](const platform::Notification& n) { heard.push_back(n); });
        ui::user::settle();
    }
    void TearDown() override
    {
        TRVCodeScanViewController::setShared(nullptr);
        ScreenTest::TearDown();
    }
    void openScanner(const std::optional<QString>& requester = QStringLiteral("TRVSearchWaybillViewController"))
    {
        scanner->setRequesterClassName(requester);
        TRVPageUtility::pushViewController(scanner, root, false);
        ui::user::settle();
        ASSERT_EQ(navigation->topViewController(), scanner);
        ASSERT_NE(kits.camera.lastCapture(), nullptr);
    }
    // A code the camera reads now, delivered at the next turn of the main queue.
    void cameraReads(const QString& code)
    {
        if (auto* capture = kits.camera.lastCapture())
            capture->deliverCode(code);
        ui::user::settle();
    }

    QObject keeper;
    TRVCodeScanViewController* scanner = nullptr;
    TRVBaseViewController* root = nullptr;
    TRVNavigationController* navigation = nullptr;
    std::vector<platform::Notification> heard;
};

TEST_F(CodeScanScreenTest, OnlyTwelveCharacterCodesEndTheScanOnce)
{
    openScanner();
    EXPECT_TRUE(scanner->isScanning());
    cameraReads(QStringLiteral("61234567890"));
    cameraReads(QStringLiteral("6123456789012"));
    EXPECT_TRUE(heard.empty()) << "codes of another length are passed over";
    EXPECT_EQ(navigation->topViewController(), scanner);

    cameraReads(QStringLiteral("AB1234567890"));
    ASSERT_EQ(heard.size(), 1u) << "letters pass: only the length counts";
    EXPECT_EQ(heard[0].object.toList(), QVariantList{QStringLiteral("AB1234567890")});
    EXPECT_EQ(heard[0].userInfo, (QVariantMap{{QStringLiteral("className"), QStringLiteral("TRVSearchWaybillViewController")}}));
    // A second code before the pop lands is not posted again.
    scanner->captureResult(scanner->capture(), {QStringLiteral("612345678901"), QStringLiteral("Code128")});
    EXPECT_EQ(heard.size(), 1u);

    advance(TRVPageUtility::DelayMs);
    advance(ui::Window::TransitionMs);
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(CodeScanScreenTest, LeavingStopsCameraAndTorchAndNothingLateIsPosted)
{
    openScanner();
    ASSERT_TRUE(ui::user::tap(scanner->openTorchButton()));
    EXPECT_TRUE(kits.camera.isTorchOn());
    EXPECT_EQ(scanner->openTorchButton()->title(), QStringLiteral("关灯"));
    auto* firstCapture = kits.camera.lastCapture();

    navigation->popViewController(false);
    ui::user::settle();
    EXPECT_FALSE(scanner->isScanning());
    EXPECT_FALSE(kits.camera.isTorchOn()) << "the torch goes off with the screen";
    EXPECT_EQ(scanner->openTorchButton()->title(), QStringLiteral("开灯"));
    EXPECT_FALSE(kits.camera.captures().contains(firstCapture)) << "the capture is released";
    if (kits.camera.lastCapture())
        cameraReads(QStringLiteral("612345678901"));
    EXPECT_TRUE(heard.empty());

    // Shown again, it scans again and accepts a code again.
    openScanner();
    EXPECT_TRUE(scanner->isScanning());
    cameraReads(QStringLiteral("612345678901"));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CodeScanScreenTest, WithoutRequesterTheNotificationCarriesNoName)
{
    openScanner(std::nullopt);
    cameraReads(QStringLiteral("612345678901"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].userInfo.isEmpty());
}

TEST_F(CodeScanScreenTest, APickedPhotoIsReadUnderTheCoverAndEndsLikeTheCamera)
{
    struct Case
    {
        const char* name;
        QImage photo;
        std::optional<QString> posted; // nullopt: the scan goes on
    } const cases[] = {
        {"a label with a waybill number", platform::fakes::BarcodePicture::code128(QStringLiteral("612345678902")),
         QStringLiteral("612345678902")},
        {"a QR code of twelve letters and digits", platform::fakes::BarcodePicture::qrCode(QStringLiteral("AB1234567890")),
         QStringLiteral("AB1234567890")},
        {"a code of eleven characters", platform::fakes::BarcodePicture::code128(QStringLiteral("61234567890")),
         std::nullopt},
        {"a photo without a code", QImage(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const int beeps = int(kits.sound.played().size());
        openScanner();
        ASSERT_TRUE(ui::user::tap(scanner->scanImageButton()));
        ASSERT_TRUE(kits.photoPicker.isPresented());
        QImage photo = c.photo;
        if (photo.isNull()) {
            photo = QImage(300, 200, QImage::Format_RGB32);
            photo.fill(Qt::white);
        }
        ASSERT_TRUE(kits.photoPicker.choose(photo));
        EXPECT_FALSE(kits.photoPicker.isPresented()) << "the picker closes on a pick";
        EXPECT_TRUE(scanner->isCoverShown());
        advance(TRVCodeScanViewController::PhotoScanDelayMs - 1);
        EXPECT_TRUE(scanner->isCoverShown()) << "read half a second after the pick";
        EXPECT_TRUE(heard.empty());
        advance(1);
        EXPECT_FALSE(scanner->isCoverShown()) << "the cover goes whatever the photo held";
        if (c.posted) {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].object.toList(), QVariantList{*c.posted});
            EXPECT_EQ(kits.sound.played().size(), beeps + 1) << "a photo's code beeps like the camera's";
            advance(TRVPageUtility::DelayMs);
            advance(ui::Window::TransitionMs);
            EXPECT_EQ(navigation->topViewController(), root);
        } else {
            EXPECT_TRUE(heard.empty());
            EXPECT_EQ(kits.sound.played().size(), beeps);
            EXPECT_TRUE(scanner->isScanning()) << "the live scan goes on";
            navigation->popViewController(false);
            ui::user::settle();
        }
    }
}

TEST_F(CodeScanScreenTest, PhotoButtonNeedsTheSavedPhotosAndACancelChangesNothing)
{
    openScanner();
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/code-scan.png")));
    kits.photoPicker.setSavedPhotosAvailable(false);
    ASSERT_TRUE(ui::user::tap(scanner->scanImageButton()));
    EXPECT_EQ(kits.photoPicker.presentations(), 0);

    kits.photoPicker.setSavedPhotosAvailable(true);
    ASSERT_TRUE(ui::user::tap(scanner->scanImageButton()));
    EXPECT_EQ(kits.photoPicker.presentations(), 1);
    kits.photoPicker.cancel();
    advance(TRVCodeScanViewController::PhotoScanDelayMs);
    EXPECT_FALSE(scanner->isCoverShown());
    EXPECT_TRUE(scanner->isScanning());
    cameraReads(QStringLiteral("612345678901"));
    EXPECT_EQ(heard.size(), 1u) << "the camera still ends the scan";
}

TEST_F(CodeScanScreenTest, AnAcceptedCodeBeepsAndVibratesOnce)
{
    openScanner();
    cameraReads(QStringLiteral("61234567890"));
    EXPECT_TRUE(kits.sound.played().isEmpty()) << "a code that is passed over is not beeped";
    cameraReads(QStringLiteral("612345678901"));
    scanner->captureResult(scanner->capture(), {QStringLiteral("612345678902"), QStringLiteral("Code128")});
    ASSERT_EQ(kits.sound.played().size(), 1);
    EXPECT_EQ(kits.sound.vibrations(), 1);

    // The beep is the application's own short WAV file.
    QFile beep(kits.sound.played().first());
    ASSERT_TRUE(beep.open(QIODevice::ReadOnly)) << beep.fileName().toStdString();
    const QByteArray wav = beep.readAll();
    ASSERT_GE(wav.size(), 44);
    EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE");
    const auto le32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    const double seconds = double(le32(40)) / le32(28); // data bytes / bytes per second
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
}

} // namespace
