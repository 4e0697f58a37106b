/*
 * Draws a picture, or a timed run of pictures, inside a decorated and possibly turned rectangle.
 * Setters store their value and ask for a repaint; paintEvent then asks displayedImage what to
 * show and contentRect where to put it. While the timer runs, nextFrame moves the frame index that
 * displayedImage reads, and stopping the timer is enough to bring the still picture back.
 */
#include "controls/ImageView.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace ui {

QRectF contentRect(const QSizeF& imageSize, const QRectF& bounds, ImageView::ContentMode mode)
{
    // A size with no width or height has no proportions to scale, so it takes no room.
    if (imageSize.isEmpty())
        return {};
    switch (mode) {
    case ImageView::ContentMode::ScaleToFill:
        return bounds;
    case ImageView::ContentMode::AspectFit:
    case ImageView::ContentMode::AspectFill: {
        // A 200x100 picture in 100x100 bounds becomes 100x50 at y 25 when fitted, and 200x100 at x
        // -50 when filling, its sides hanging out of the bounds.
        const QSizeF size = imageSize.scaled(bounds.size(), mode == ImageView::ContentMode::AspectFit
                                                                ? Qt::KeepAspectRatio
                                                                : Qt::KeepAspectRatioByExpanding);
        return QRectF(bounds.center().x() - size.width() / 2, bounds.center().y() - size.height() / 2, size.width(),
                      size.height());
    }
    case ImageView::ContentMode::Center:
        return QRectF(bounds.center().x() - imageSize.width() / 2, bounds.center().y() - imageSize.height() / 2,
                      imageSize.width(), imageSize.height());
    case ImageView::ContentMode::TopLeft:
        return QRectF(bounds.topLeft(), imageSize);
    }
    return bounds;
}

ImageView::ImageView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

ImageView::ImageView(const Image& image, QWidget* parent) : ImageView(parent)
{
    m_image = image;
    resize(image.size());
}

// The Qt attribute means the opposite of `enabled`, hence the negation here and in the getter.
void ImageView::setUserInteractionEnabled(bool enabled) { setAttribute(Qt::WA_TransparentForMouseEvents, !enabled); }

bool ImageView::isUserInteractionEnabled() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }

void ImageView::setImage(const Image& image)
{
    m_image = image;
    update();
}

void ImageView::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_mode = mode;
    update();
}

// A running animation keeps its index and its interval. displayedImage reads with value(), so an
// index past the end of a shorter list gives a default Image until nextFrame wraps it.
void ImageView::setAnimationImages(const QList<Image>& images)
{
    m_frames = images;
    if (m_frames.isEmpty())
        stopAnimating();
    update();
}

void ImageView::startAnimating()
{
    if (m_frames.isEmpty())
        return;
    m_frame = 0;
    m_passes = 0;
    // Four pictures over 1000 ms take 250 ms each; with no duration set, ten take 10000 / 30 =
    // 333, so 33 ms each. The floor of 1 matters when the duration has fewer milliseconds than
    // there are pictures.
    const int perFrame = qMax(1, (m_durationMs > 0 ? m_durationMs : m_frames.size() * 1000 / 30) / int(m_frames.size()));
    m_timer.start(perFrame, [this] { nextFrame(); }, true);
    update();
}

void ImageView::stopAnimating()
{
    m_timer.stop();
    update();
}

void ImageView::nextFrame()
{
    // An empty list would make the remainder below divide by zero.
    if (m_frames.isEmpty()) {
        stopAnimating();
        return;
    }
    m_frame = (m_frame + 1) % m_frames.size();
    // A pass ends when the index wraps to 0. With three pictures and a count of 2, the sixth tick
    // stops the run; with a count of 0 passes aren't counted.
    if (m_frame == 0 && m_repeatCount > 0 && ++m_passes >= m_repeatCount) {
        stopAnimating();
        return;
    }
    update();
}

Image ImageView::displayedImage() const
{
    if (isAnimating() && !m_frames.isEmpty())
        return m_frames.value(m_frame);
    if (m_highlighted && !m_highlightedImage.isNull())
        return m_highlightedImage;
    return m_image;
}

void ImageView::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    update();
}

void ImageView::setCornerRadius(qreal radius)
{
    m_layer.cornerRadius = radius;
    update();
}

void ImageView::setBorder(qreal width, const QColor& color)
{
    m_layer.borderWidth = width;
    m_layer.borderColor = color;
    update();
}

void ImageView::setRotation(qreal radians)
{
    m_rotation = radians;
    update();
}

void ImageView::sizeToFit() { resize(sizeHint()); }

QSize ImageView::sizeHint() const { return displayedImage().size(); }

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_rotation != 0) {
        // Turned within its own bounds: what turns out of them is cut off.
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.rotate(qRadiansToDegrees(m_rotation));
        painter.translate(-centre);
    }
    // Set after the turn, so the rounded corners turn with the view.
    if (m_layer.cornerRadius > 0) {
        QPainterPath clip;
        clip.addRoundedRect(rect(), m_layer.cornerRadius, m_layer.cornerRadius);
        painter.setClipPath(clip);
    }
    // The border is held back here and painted last, or the picture would cover it.
    Layer background = m_layer;
    background.borderWidth = 0;
    background.paint(painter, rect());
    const Image picture = displayedImage();
    if (!picture.isNull()) {
        // A stretchable picture fills the bounds whatever the content mode.
        if (picture.isStretchable())
            picture.draw(painter, rect());
        else
            picture.draw(painter, contentRect(picture.size(), rect(), m_mode));
    }
    if (m_layer.borderWidth > 0) {
        Layer border = m_layer;
        // An opaque background in this second pass would hide the picture.
        border.backgroundColor = Qt::transparent;
        border.paint(painter, rect());
    }
}

} // namespace ui
