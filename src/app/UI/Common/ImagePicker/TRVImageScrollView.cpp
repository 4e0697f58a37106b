#include "UI/Common/ImagePicker/TRVImageScrollView.h"

#include "UI/Common/WebImage/TRVWebImage.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controls/ImageView.h"
#include "core/Image.h"

namespace Zoom = TRVImageZoomRules;

TRVImageScrollView::TRVImageScrollView(QString tapNotification, QWidget* parent)
    : ui::ZoomingScrollView(parent), m_tapNotification(std::move(tapNotification))
{
    setObjectName(QStringLiteral("TRVImageScrollView"));
    connect(this, &ui::ZoomingScrollView::singleTapped, this, [this] {
        platform::NotificationCenter::defaultCenter().post(m_tapNotification, 1);
    });
    connect(this, &ui::ZoomingScrollView::doubleTapped, this, [this](QPointF point) {
        platform::NotificationCenter::defaultCenter().post(m_tapNotification, 2);
        doubleTap(point);
    });
}

void TRVImageScrollView::setIndex(int index)
{
    m_index = index;
    const std::optional<TRVImageItem> item = m_dataSource ? m_dataSource->imageAtIndex(index) : std::nullopt;
    if (!item)
        return;
    if (const auto* asset = std::get_if<platform::PhotoAsset>(&*item)) {
        const QImage full = platform::Kits::photoLibrary().fullResolutionImage(asset->url);
        m_zoomable = !full.isNull();
        displayImage(full.isNull() ? ui::Image::named(QStringLiteral("TRVImagePickerEmptyAsset")).image() : full);
        return;
    }
    const auto& record = std::get<TRVGoodsDetailImageOutputUIData>(*item);
    m_zoomable = true;
    const ui::Image placeholder = ui::Image::named(QStringLiteral("goods_detail_cell_placeholder_image"));
    displayImage(placeholder.image());
    QPointer<ui::ImageView> shown = m_imageView;
    TRVWebImage::setImageWithURL(m_imageView, record.imageUrl().value_or(QString()), placeholder,
                                 [shown](const platform::Error&) {
                                     // Keeps its origin and takes the size of the picture it shows;
                                     // the zoom limits stay those of the first picture.
                                     if (shown && !shown->image().isNull())
                                         shown->resize(shown->image().size());
                                 });
    configureForImageSize(m_imageView->image().isNull() ? placeholder.size() : m_imageView->image().size());
}

void TRVImageScrollView::displayImage(const QImage& image)
{
    setZoomScale(1);
    m_imageView = new ui::ImageView(ui::Image(image));
    m_imageView->setObjectName(QStringLiteral("zoomImageView"));
    m_imageView->setProperty("tag", 1);
    m_imageView->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    setZoomView(m_imageView, image.size());
    configureForImageSize(image.size());
}

void TRVImageScrollView::configureForImageSize(QSize size)
{
    m_imageSize = size;
    const Zoom::Limits limits = Zoom::zoomLimits(QSizeF(this->size()), QSizeF(size), m_zoomable);
    setZoomScales(limits.minimum, limits.maximum);
    setZoomScale(limits.minimum);
}

void TRVImageScrollView::setFrame(const QRect& frame)
{
    if (frame.size() == size() || !zoomView()) {
        setGeometry(frame);
        if (zoomView() && m_imageSize.isValid())
            configureForImageSize(m_imageSize);
        return;
    }
    const double scale = zoomScale();
    const QPointF centre = (contentOffset() + QPointF(width() / 2.0, height() / 2.0) - QPointF(zoomView()->pos())) / scale;
    const double remembered = Zoom::rememberedScale(scale, minimumZoomScale());
    setGeometry(frame);
    const Zoom::Limits limits = Zoom::zoomLimits(QSizeF(size()), QSizeF(m_imageSize), m_zoomable);
    setZoomScales(limits.minimum, limits.maximum);
    const double restored = Zoom::restoredScale(remembered, limits);
    setZoomScale(restored);
    setContentOffset(Zoom::restoredOffset(centre, restored, QSizeF(size()), QSizeF(contentSize())));
}

void TRVImageScrollView::doubleTap(QPointF point)
{
    if (qFuzzyCompare(minimumZoomScale(), maximumZoomScale()))
        return;
    if (zoomScale() > minimumZoomScale() + 1e-6) {
        setZoomScale(minimumZoomScale(), true);
        return;
    }
    // The image view's frame over the maximum, centred on the tapped point.
    const double w = m_imageSize.width() * zoomScale() / maximumZoomScale();
    const double h = m_imageSize.height() * zoomScale() / maximumZoomScale();
    zoomToRect(QRectF(point.x() - w / 2, point.y() - h / 2, w, h), true);
}
