#pragma once

#include "core/Image.h"
#include "core/Layer.h"

#include "Scheduler.h"

#include <QList>
#include <QWidget>

namespace ui {

// Shows a picture by a content mode, or plays a list of pictures in turn
// (on the platform scheduler, so tests move it with the clock).
class ImageView : public QWidget
{
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill, Center, TopLeft };

    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const Image& image, QWidget* parent = nullptr);

    Image image() const { return m_image; }
    void setImage(const Image& image);
    void setHighlighted(bool highlighted);
    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);

    void setAnimationImages(const QList<Image>& images);
    QList<Image> animationImages() const { return m_frames; }
    // The time for one pass through the pictures (default: 1/30 s per picture).
    void setAnimationDuration(int ms) { m_durationMs = ms; }
    // Passes to play; 0 repeats for ever.
    void setAnimationRepeatCount(int count) { m_repeatCount = count; }
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer.isActive(); }
    // The picture on screen now (the current frame while animating).
    Image displayedImage() const;

    // A turn of the whole view about its centre, in radians (clockwise on
    // screen), as a rotation of the phone's layer transform about z.
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal radians);

    const Layer& layer() const { return m_layer; }
    void setBackgroundColor(const QColor& color);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);

    // Off by default, as for the phone's picture view: the picture and its
    // subviews take no touches, which pass on to what lies behind them. On,
    // its subviews (a field or a button laid on the picture) take touches.
    void setUserInteractionEnabled(bool enabled);
    bool isUserInteractionEnabled() const;

    void sizeToFit();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void nextFrame();

    Image m_image;
    Image m_highlightedImage;
    bool m_highlighted = false;
    ContentMode m_mode = ContentMode::ScaleToFill;
    QList<Image> m_frames;
    int m_durationMs = 0;
    int m_repeatCount = 0;
    int m_frame = 0;
    int m_passes = 0;
    platform::Timer m_timer;
    Layer m_layer;
    qreal m_rotation = 0;
};

// The rectangle a picture of `imageSize` takes in `bounds` under `mode`.
QRectF contentRect(const QSizeF& imageSize, const QRectF& bounds, ImageView::ContentMode mode);

} // namespace ui
