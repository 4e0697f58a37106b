#pragma once

#include "scroll/ScrollView.h"

#include "Scheduler.h"

namespace ui {

// A scroll view whose one content view can be zoomed between two scales;
// it tells single taps from double taps (a single tap waits 300 ms for a second).
// The content view keeps its natural size at scale 1 and is laid out at
// natural size times the scale, centred while it is smaller than the view.
class ZoomingScrollView : public ScrollView
{
    Q_OBJECT
public:
    static constexpr int DoubleTapMs = 300;

    explicit ZoomingScrollView(QWidget* parent = nullptr);

    // The view takes it; `naturalSize` is its size at scale 1.
    void setZoomView(QWidget* view, QSize naturalSize);
    QWidget* zoomView() const { return m_zoomView; }
    qreal minimumZoomScale() const { return m_min; }
    qreal maximumZoomScale() const { return m_max; }
    void setZoomScales(qreal minimum, qreal maximum);
    qreal zoomScale() const { return m_scale; }
    void setZoomScale(qreal scale, bool animated = false);
    // Lays the content out at `scale` even outside the two scales, as a view
    // opens at its initial scale; the next zoom (pinch, setZoomScale,
    // zoomToRect) bounds the scale again.
    void showAtScale(qreal scale);
    // Zooms so that `rect` (in the zoom view's natural coordinates) fills the view.
    void zoomToRect(const QRectF& rect, bool animated = false);

Q_SIGNALS:
    // Points in the zoom view's natural coordinates.
    void singleTapped(QPointF point);
    void doubleTapped(QPointF point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyScale(qreal scale, QPointF focus, bool bounded = true);
    QPointF naturalPoint(QPoint contentPoint) const;

    QPointer<QWidget> m_zoomView;
    QSize m_natural;
    qreal m_min = 1;
    qreal m_max = 1;
    qreal m_scale = 1;
    bool m_unbounded = false;
    quint64 m_animation = 0;
    platform::Timer m_tapTimer;
    QPointF m_firstTap;
    bool m_pressed = false;
};

} // namespace ui
