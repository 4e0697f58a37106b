/*
 * Shows a still from the platform camera and hands a newly taken picture to the delegate.
 * viewDidLoad must run before viewWillAppear, which fills the preview built there. Cancelling
 * closes the screen here, whereas after a photo a delegate, if set, decides what happens next.
 */
#include "UI/Common/GoodsDetail/TRVCameraPickerController.h"

#include "Kits.h"
#include "camera/Camera.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/View.h"

TRVCameraPickerController::TRVCameraPickerController(QObject* parent) : TRVBaseViewController(parent)
{
    setObjectName(QStringLiteral("TRVCameraPickerController"));
}

void TRVCameraPickerController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    m_preview = new ui::ImageView(root);
    m_preview->setObjectName(QStringLiteral("cameraPreview"));
    m_preview->setContentMode(ui::ImageView::ContentMode::AspectFit);
    // The bottom 96 pixels stay free for the buttons, whose centres both lie 48 above the edge (81
    // - 33 and 70 - 22).
    m_preview->setGeometry(0, 0, root->width(), root->height() - 96);
    m_shutter = new ui::Button(root);
    m_shutter->setObjectName(QStringLiteral("cameraShutterButton"));
    m_shutter->setImage(ui::Image::named(QStringLiteral("camera_shutter")));
    m_shutter->setGeometry((root->width() - 66) / 2, root->height() - 81, 66, 66);
    connect(m_shutter, &QAbstractButton::clicked, this, [this] { takePicture(); });
    m_cancel = new ui::Button(root);
    m_cancel->setObjectName(QStringLiteral("cameraCancelButton"));
    m_cancel->setImage(ui::Image::named(QStringLiteral("camera_cancel")));
    m_cancel->setGeometry(20, root->height() - 70, 44, 44);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        // The delegate hears of the cancel before the dismissal starts, which follows with or
        // without a delegate.
        if (TRVCameraPickerControllerDelegate* d = m_delegate.get())
            d->cameraPickerDidCancel(this);
        dismissViewController(true);
    });
}

void TRVCameraPickerController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(Qt::black);
    // The preview is one picture per appearance, not a live feed; the shutter takes another, so
    // the photo delivered is not this image.
    m_preview->setImage(ui::Image(platform::Kits::camera().takePicture()));
}

void TRVCameraPickerController::takePicture()
{
    const QImage photo = platform::Kits::camera().takePicture();
    if (TRVCameraPickerControllerDelegate* d = m_delegate.get())
        d->cameraPickerDidTakePhoto(this, photo);
    else
        dismissViewController(true);
}
