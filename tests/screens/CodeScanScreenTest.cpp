// The shared scanner: what ends a scan, who hears it, and that the camera and
// the torch run only while the scanner is on screen.
#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "fakes/BarcodePicture.h"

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
    scanner->openTorchButton()->click();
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

TEST_F(CodeScanScreenTest, APickedPhotoEndsLikeTheCamera)
{
    openScanner();
    scanner->imagePickerDidFinishPicking(platform::fakes::BarcodePicture::code128(QStringLiteral("612345678902")));
    EXPECT_TRUE(scanner->isCoverShown());
    advance(TRVCodeScanViewController::PhotoScanDelayMs);
    EXPECT_FALSE(scanner->isCoverShown());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].object.toList(), QVariantList{QStringLiteral("612345678902")});

    // A photo without a code: the cover goes, nothing is posted.
    heard.clear();
    advance(TRVPageUtility::DelayMs);
    advance(ui::Window::TransitionMs);
    openScanner();
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    scanner->imagePickerDidFinishPicking(blank);
    advance(TRVCodeScanViewController::PhotoScanDelayMs);
    EXPECT_FALSE(scanner->isCoverShown());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(scanner->isScanning());
}

} // namespace
