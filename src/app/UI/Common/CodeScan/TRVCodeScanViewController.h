#pragma once

#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"

#include "Common/TRVNotificationNames.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "camera/Camera.h"

#include <QImage>
#include <QPointer>

#include <memory>
#include <optional>

// The one camera scanner of the application. A screen that wants a waybill
// number read sets its class name, pushes the scanner and listens for
// codeScanFinishedNotification(); the first code of exactly twelve characters
// (from the camera or a picked photo) ends the scan, pops the scanner and is
// posted with the requester's class name, so that only the requester acts.
//
// The camera and the torch run only while the scanner is on screen: leaving
// it stops both, so that nothing read afterwards reaches anybody.
class TRVCodeScanViewController : public TRVBaseViewController, public platform::BarcodeCaptureDelegate
{
    Q_OBJECT
public:
    // The camera, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static QString codeScanFinishedNotification() { return TRVNotificationNames::CodeScanFinished; }
    static constexpr int PhotoScanDelayMs = 500;
    static constexpr int ScanLineMs = 2000;

    // The process-wide scanner, made on first use and kept for the process.
    static TRVCodeScanViewController* shared();
    // Puts another scanner in place of the shared one (nullptr: back to the
    // process-wide one); for tests.
    static void setShared(TRVCodeScanViewController* scanner);

    explicit TRVCodeScanViewController(QObject* parent = nullptr);
    ~TRVCodeScanViewController() override;

    std::optional<QString> requesterClassName() const { return m_className; }
    void setRequesterClassName(const std::optional<QString>& name) { m_className = name; }

    // Camera results, and a photo's, arrive here.
    void captureResult(platform::BarcodeCapture* capture, const platform::BarcodeResult& result) override;
    void captureFrame(platform::BarcodeCapture* capture, const QImage& frame) override;
    // The photo picker's answer: the picker closes, the cover shows, and the
    // photo as taken is read half a second later.
    void imagePickerDidFinishPicking(const QImage& photo);

    void openTorchButtonTouched();
    void scanImageButtonTouched();

    platform::BarcodeCapture* capture() const { return m_capture.get(); }
    bool isScanning() const { return m_capture && m_capture->isRunning(); }
    bool isCoverShown() const;

    ui::Label* tipLabel() const { return m_tipLabel; }
    ui::Button* openTorchButton() const { return m_openTorchButton; }
    ui::Button* scanImageButton() const { return m_scanImageButton; }
    QWidget* scanRectView() const { return m_scanRectView; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void layoutViews();
    void startScanner();
    void applyScanRect();
    void stopScanner();
    void releaseCamera();
    void showFlashAnimation(bool show);
    void runScanLineLeg(bool down);
    void showCoverView(bool show);
    void showTorchLook(bool on);
    void placeTorchButton();
    void showTexts();
    void showImagePickerView();
    void scanImage(const QImage& photo);
    void playBeep();
    static bool isLightOpened();
    static void openLight(bool on);

    std::optional<QString> m_className;
    std::unique_ptr<platform::BarcodeCapture> m_capture;
    bool m_scanRight = false;
    quint64 m_scanLineAnimation = 0;

    QPointer<ui::ImageView> m_previewView;
    QPointer<QWidget> m_scanContentView;
    QPointer<QWidget> m_scanRectView;
    QPointer<ui::Label> m_tipLabel;
    QPointer<QWidget> m_scanFunView;
    QPointer<QWidget> m_flashLine;
    QPointer<ui::Button> m_openTorchButton;
    QPointer<ui::Button> m_scanImageButton;
    QPointer<QWidget> m_coverView;
    QPointer<ui::ActivityIndicator> m_activityIndicatorView;
};
