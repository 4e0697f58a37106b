#include "UI/Common/CodeScan/TRVCodeScanViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "Resources.h"
#include "Scheduler.h"
#include "camera/BarcodeDecoder.h"
#include "controllers/NavigationController.h"
#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "core/View.h"
#include "photos/PhotoPicker.h"
#include "sound/SoundPlayer.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<TRVCodeScanViewController>& replacement()
{
    static QPointer<TRVCodeScanViewController> scanner;
    return scanner;
}

QWidget* plainView(QWidget* parent, const QColor& colour)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(colour.alpha() > 0);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
    return view;
}

void roundWhiteBorder(ui::Button* button)
{
    button->setBorder(0.5, Qt::white);
    button->setCornerRadius(button->height() / 2.0);
    button->setBackgroundColor(Qt::transparent);
}

constexpr int ScanSide = 220;
constexpr int ScanTop = 90;
constexpr int FunBarHeight = 80;
constexpr int ScanLineTravel = 120;

} // namespace

TRVCodeScanViewController* TRVCodeScanViewController::shared()
{
    if (replacement())
        return replacement();
    // Function-local statics are made once even when first reached from two
    // threads; the scanner's parent keeps navigation stacks from deleting it.
    // Its screen is made of widgets, which cannot outlive the application:
    // it goes while the application closes, not with the program's statics.
    static QObject keeper;
    static auto* scanner = [] {
        qAddPostRoutine([] { qDeleteAll(keeper.children()); });
        return new TRVCodeScanViewController(&keeper);
    }();
    return scanner;
}

void TRVCodeScanViewController::setShared(TRVCodeScanViewController* scanner) { replacement() = scanner; }

TRVCodeScanViewController::TRVCodeScanViewController(QObject* parent) : TRVBaseViewController(parent) {}

// A scanner that goes lets go of the camera and its light; its screen goes with it, unlaid.
TRVCodeScanViewController::~TRVCodeScanViewController() { releaseCamera(); }

void TRVCodeScanViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();

    m_previewView = new ui::ImageView(root);
    m_previewView->setContentMode(ui::ImageView::ContentMode::AspectFill);

    m_scanContentView = plainView(root, Qt::transparent);
    m_scanRectView = new ui::ImageView(m_scanContentView);
    static_cast<ui::ImageView*>(m_scanRectView.data())->setBorder(1.0, Qt::white);
    m_flashLine = new ui::ImageView(ui::Image::named(QStringLiteral("scan_line")), m_scanRectView);
    m_tipLabel = new ui::Label(m_scanContentView);
    m_tipLabel->setTextColor(Qt::white);
    m_tipLabel->setFont(ui::Font::system(14));
    m_tipLabel->setTextAlignment(Qt::AlignCenter);

    m_scanFunView = plainView(root, QColor(0, 0, 0, 128));
    m_openTorchButton = new ui::Button(ui::Button::Type::Custom, m_scanFunView);
    m_openTorchButton->setObjectName(QStringLiteral("openTorchButton"));
    m_scanImageButton = new ui::Button(ui::Button::Type::Custom, m_scanFunView);
    m_scanImageButton->setObjectName(QStringLiteral("scanImageButton"));
    m_scanImageButton->setTitleColor(Qt::white);
    connect(m_openTorchButton, &ui::Button::clicked, this, &TRVCodeScanViewController::openTorchButtonTouched);
    connect(m_scanImageButton, &ui::Button::clicked, this, &TRVCodeScanViewController::scanImageButtonTouched);

    m_coverView = plainView(root, QColor(0, 0, 0, 153));
    m_activityIndicatorView = new ui::ActivityIndicator(ui::ActivityIndicator::Style::White, m_coverView);
    m_coverView->hide();
    // The navigation stack gives the view its size (under the bar) after it
    // was loaded and after it was told it will appear: the scanner follows.
    ui::layoutOnResize(root, [this] {
        layoutViews();
        applyScanRect();
    });
    layoutViews();
    roundWhiteBorder(m_openTorchButton);
    roundWhiteBorder(m_scanImageButton);
    // The bolt and the word beside it are two things: the word keeps its
    // room from the picture, half given by each so the pair stays centred.
    m_openTorchButton->setImageInsets(QMargins(0, 0, ui::Screen::textClearance / 2, 0));
    m_openTorchButton->setTitleInsets(QMargins(ui::Screen::textClearance / 2, 0, 0, 0));
    showTexts();
}

// The one scanner outlives a change of region: it speaks the region's
// language each time it comes, not the one it was first made in.
void TRVCodeScanViewController::showTexts()
{
    setTitle(TRVLocalizedString("运单扫描"));
    m_tipLabel->setText(TRVLocalizedString("请将运单条码放入框中"));
    m_scanImageButton->setTitle(TRVLocalizedString("照片"));
    showTorchLook(isLightOpened());
}

void TRVCodeScanViewController::layoutViews()
{
    QWidget* root = view();
    m_previewView->setGeometry(root->rect());
    m_scanContentView->setGeometry(root->rect());
    m_scanRectView->setGeometry((root->width() - ScanSide) / 2, ScanTop, ScanSide, ScanSide);
    m_flashLine->setGeometry(0, ScanSide / 2, ScanSide, 2);
    m_tipLabel->setGeometry(0, ScanTop + ScanSide + 16, root->width(), 20);
    m_scanFunView->setGeometry(0, root->height() - FunBarHeight, root->width(), FunBarHeight);
    placeTorchButton();
    m_scanImageButton->setGeometry(root->width() / 2 + 20, (FunBarHeight - 36) / 2, 90, 36);
    m_coverView->setGeometry(root->rect());
    m_activityIndicatorView->setGeometry(root->width() / 2 - 20, root->height() / 2 - 20, 40, 40);
}

void TRVCodeScanViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // The camera's picture is framed in black, not in the screens' grey.
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(Qt::black);
    m_scanRight = false;
    showTexts();
    startScanner();
}

void TRVCodeScanViewController::viewDidAppear(bool animated)
{
    TRVBaseViewController::viewDidAppear(animated);
    showFlashAnimation(true);
}

void TRVCodeScanViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    stopScanner();
}

void TRVCodeScanViewController::startScanner()
{
    showFlashAnimation(true);
    if (!m_capture)
        m_capture = platform::Kits::camera().createBarcodeCapture();
    if (!m_capture)
        return;
    m_previewView->setGeometry(view()->rect());
    applyScanRect();
    m_previewView->lower();
    m_scanContentView->raise();
    m_scanFunView->raise();
    m_coverView->raise();
    m_capture->setDelegate(this);
    m_capture->start();
    showCoverView(false);
}

void TRVCodeScanViewController::applyScanRect()
{
    if (!m_capture)
        return;
    QWidget* root = view();
    // The reader takes its scan area in a 320 x 480 reference space.
    const QRect frame = m_scanRectView->geometry().translated(m_scanContentView->pos());
    const qreal sx = root->width() > 0 ? 320.0 / root->width() : 1.0;
    const qreal sy = root->height() > 0 ? 480.0 / root->height() : 1.0;
    m_capture->setScanRect(QRectF(frame.x() * sx, frame.y() * sy, frame.width() * sx, frame.height() * sy));
}

void TRVCodeScanViewController::releaseCamera()
{
    openLight(false);
    if (m_capture) {
        m_capture->setDelegate(nullptr);
        m_capture->stop();
        m_capture.reset();
    }
}

void TRVCodeScanViewController::stopScanner()
{
    releaseCamera();
    if (m_openTorchButton)
        showTorchLook(false);
    showFlashAnimation(false);
    showCoverView(false);
}

void TRVCodeScanViewController::captureResult(platform::BarcodeCapture* capture, const platform::BarcodeResult& result)
{
    Q_UNUSED(capture);
    if (result.text.size() != 12 || m_scanRight)
        return;
    m_scanRight = true;
    playBeep();
    // A back tap before the close has taken the scanner already; the screen
    // under it stays.
    TRVPageUtility::popViewControllerOnTop(this, false);
    QVariantMap userInfo;
    if (m_className)
        userInfo.insert(QStringLiteral("className"), *m_className);
    platform::NotificationCenter::defaultCenter().post(codeScanFinishedNotification(), QVariantList{result.text},
                                                       userInfo);
}

void TRVCodeScanViewController::captureFrame(platform::BarcodeCapture* capture, const QImage& frame)
{
    Q_UNUSED(capture);
    if (m_previewView)
        m_previewView->setImage(ui::Image(frame));
}

void TRVCodeScanViewController::openTorchButtonTouched()
{
    const bool turnOn = !isLightOpened();
    showTorchLook(turnOn);
    openLight(turnOn);
}

void TRVCodeScanViewController::scanImageButtonTouched() { showImagePickerView(); }

void TRVCodeScanViewController::showImagePickerView()
{
    platform::PhotoPicker& picker = platform::Kits::photoPicker();
    if (!picker.isSavedPhotosAvailable())
        return;
    QPointer<TRVCodeScanViewController> self(this);
    picker.pickFromSavedPhotos(this, [self](const QImage& photo) {
        if (self)
            self->imagePickerDidFinishPicking(photo);
    });
}

void TRVCodeScanViewController::imagePickerDidFinishPicking(const QImage& photo)
{
    platform::Kits::photoPicker().dismiss();
    showCoverView(true);
    QPointer<TRVCodeScanViewController> self(this);
    platform::after(PhotoScanDelayMs, [self, photo] {
        if (self)
            self->scanImage(photo);
    }, this);
}

void TRVCodeScanViewController::scanImage(const QImage& photo)
{
    const std::optional<platform::BarcodeResult> result = platform::BarcodeDecoder::decode(photo, true);
    showCoverView(false);
    if (!result)
        return;
    // A photo's code ends the scan the same way as the camera's, only while
    // the scanner still listens (it may have been left meanwhile).
    QPointer<TRVCodeScanViewController> self(this);
    platform::Scheduler::post([self, text = result->text, format = result->format] {
        if (self && self->m_capture)
            self->captureResult(self->m_capture.get(), {text, format});
    }, this);
}

bool TRVCodeScanViewController::isCoverShown() const { return m_coverView && !m_coverView->isHidden(); }

void TRVCodeScanViewController::showFlashAnimation(bool show)
{
    if (m_scanLineAnimation) {
        ui::Animation::cancel(m_scanLineAnimation);
        m_scanLineAnimation = 0;
    }
    if (!show || !m_flashLine)
        return;
    runScanLineLeg(true);
}

// Down and up again without end: each leg starts the next until cancelled.
void TRVCodeScanViewController::runScanLineLeg(bool down)
{
    QPointer<QWidget> line = m_flashLine;
    m_scanLineAnimation = ui::Animation::start(
        this, ScanLineMs,
        [line, down](qreal t) {
            if (!line)
                return;
            // -120..120 of the reference travel, over the scan frame's height.
            const qreal offset = (down ? -1 : 1) * ScanLineTravel * (1 - 2 * t);
            line->move(0, int(ScanSide / 2 + offset * ScanSide / (2.0 * ScanLineTravel)));
        },
        [this, down] {
            if (m_scanLineAnimation)
                runScanLineLeg(!down);
        },
        ui::Animation::Curve::Linear);
}

void TRVCodeScanViewController::showCoverView(bool show)
{
    if (!m_coverView)
        return;
    m_coverView->setVisible(show);
    if (show)
        m_activityIndicatorView->startAnimating();
    else
        m_activityIndicatorView->stopAnimating();
}

void TRVCodeScanViewController::showTorchLook(bool on)
{
    m_openTorchButton->setImage(
        ui::Image::named(on ? QStringLiteral("scan_flash_opened") : QStringLiteral("scan_flash_closed")));
    m_openTorchButton->setBackgroundColor(on ? QColor(Qt::white) : QColor(Qt::transparent));
    m_openTorchButton->setTitleColor(on ? QColor(Qt::black) : QColor(Qt::white));
    m_openTorchButton->setTitle(on ? TRVLocalizedString("关灯") : TRVLocalizedString("开灯"));
    placeTorchButton();
}

// The torch's pill, 90 points wide, ends 20 points left of the middle; a
// long word (English) widens it leftwards, so that the bolt, the word and
// their room keep clear of its rounded ends.
void TRVCodeScanViewController::placeTorchButton()
{
    constexpr int height = 36;
    constexpr int endRoom = height / 4 + ui::Screen::textClearance;
    const int content = m_openTorchButton->sizeThatFits().width() + ui::Screen::textClearance;
    const int width = qMax(90, content + 2 * endRoom);
    const int right = view()->width() / 2 - 20;
    m_openTorchButton->setGeometry(right - width, (FunBarHeight - height) / 2, width, height);
}

void TRVCodeScanViewController::playBeep()
{
    platform::SoundPlayer& sound = platform::Kits::sound();
    sound.playSystemSound(platform::Resources::path(QStringLiteral("sounds/beep.wav")));
    sound.vibrate();
}

bool TRVCodeScanViewController::isLightOpened()
{
    const platform::Camera& camera = platform::Kits::camera();
    return camera.hasTorch() && camera.isTorchOn();
}

void TRVCodeScanViewController::openLight(bool on)
{
    platform::Camera& camera = platform::Kits::camera();
    if (camera.hasTorch() && camera.isTorchOn() != on)
        camera.setTorchOn(on);
}
