/*
 * Lays one view out at its natural size times a scale and keeps a chosen point still while that
 * scale changes. Setters, the wheel and resizes end in applyScale, which sizes the content,
 * centres the view and clamps the offset. m_unbounded marks a scale set without the limits, so a
 * resize or new limits leave it alone until the next zoom. Presses and releases on the content
 * view reach the event filter, which pairs them into taps.
 */
#include "scroll/ZoomingScrollView.h"

#include "core/Animation.h"
#include "core/MousePress.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace ui {

ZoomingScrollView::ZoomingScrollView(QWidget* parent) : ScrollView(parent)
{
    setObjectName(QStringLiteral("zoomingScrollView"));
    contentView()->installEventFilter(this);
}

void ZoomingScrollView::setZoomView(QWidget* view, QSize naturalSize)
{
    if (m_zoomView && m_zoomView != view)
        m_zoomView->deleteLater();
    m_zoomView = view;
    m_natural = naturalSize;
    if (view) {
        view->setParent(contentView());
        // Mouse events fall through to the content view, where the event filter looks for taps.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        view->show();
    }
    // With a scale of 0 applyScale takes no focus point from the previous view, so the new one
    // starts from its own origin.
    m_scale = 0;
    m_unbounded = false;
    applyScale(qBound(m_min, 1.0, m_max), QPointF());
}

void ZoomingScrollView::setZoomScales(qreal minimum, qreal maximum)
{
    // The floor of 0.01 keeps the scale usable as a divisor, and a maximum below the minimum is
    // raised to it, as qBound needs: 2 and 1 become 2 and 2.
    m_min = qMax<qreal>(0.01, minimum);
    m_max = qMax(m_min, maximum);
    applyScale(m_scale, QPointF(width() / 2.0, height() / 2.0), !m_unbounded);
}

void ZoomingScrollView::showAtScale(qreal scale)
{
    Animation::cancel(m_animation);
    m_unbounded = true;
    applyScale(qMax<qreal>(0.01, scale), QPointF(width() / 2.0, height() / 2.0), false);
}

QPointF ZoomingScrollView::naturalPoint(QPoint contentPoint) const
{
    if (!m_zoomView || m_scale <= 0)
        return {};
    return QPointF(contentPoint - m_zoomView->pos()) / m_scale;
}

// Scales about `focus` (a point of the view): the content under it stays under it.
void ZoomingScrollView::applyScale(qreal scale, QPointF focus, bool bounded)
{
    if (bounded)
        scale = qBound(m_min, scale, m_max);
    if (!m_zoomView) {
        m_scale = scale;
        return;
    }
    // Must be read before setGeometry moves the view. With offset 100, focus 50 and scale 1 the
    // natural point is 150; at scale 2 the offset becomes 300 - 50 = 250.
    const QPointF before = m_scale > 0 ? (contentOffset() + focus - QPointF(m_zoomView->pos())) / m_scale : QPointF();
    m_scale = scale;
    const QSize size(qRound(m_natural.width() * scale), qRound(m_natural.height() * scale));
    setContentSize(size);
    // Centred along an axis where it is smaller than the view.
    const int x = qMax(0, (width() - size.width()) / 2);
    const int y = qMax(0, (height() - size.height()) / 2);
    m_zoomView->setGeometry(x, y, size.width(), size.height());
    QPointF offset = before * scale + QPointF(x, y) - focus;
    // Near an edge the clamp wins over the focus, so the point may slide there.
    offset = QPointF(qBound(minimumOffset().x(), offset.x(), maximumOffset().x()),
                     qBound(minimumOffset().y(), offset.y(), maximumOffset().y()));
    applyOffset(offset);
    if (scrollDelegate())
        scrollDelegate()->scrollViewDidZoom(this);
}

void ZoomingScrollView::setZoomScale(qreal scale, bool animated)
{
    Animation::cancel(m_animation);
    m_unbounded = false;
    const QPointF centre(width() / 2.0, height() / 2.0);
    if (!animated) {
        applyScale(scale, centre);
        return;
    }
    const qreal from = m_scale;
    m_animation = Animation::start(this, SettleMs, [this, from, scale, centre](qreal t) {
        // Each step is bounded by itself: going from 1 to 4 with a maximum of 2, the scale stops
        // growing once t reaches a third.
        applyScale(from + (scale - from) * t, centre);
    });
}

void ZoomingScrollView::zoomToRect(const QRectF& rect, bool animated)
{
    if (rect.isEmpty() || !m_zoomView)
        return;
    m_unbounded = false;
    // The smaller ratio lets the whole rect fit: 100 x 100 in a 400 x 300 view gives 3, before the
    // limits.
    const qreal target = qBound(m_min, qMin(width() / rect.width(), height() / rect.height()), m_max);
    const qreal from = m_scale;
    const QPointF fromOffset = contentOffset();
    auto step = [this, from, target, rect, fromOffset](qreal t) {
        const qreal scale = from + (target - from) * t;
        // Comes first because it moves the zoom view, whose position the next line reads; the
        // offset it sets is replaced below.
        applyScale(scale, QPointF());
        const QPointF centre = rect.center() * scale + QPointF(m_zoomView->pos());
        QPointF wanted = centre - QPointF(width() / 2.0, height() / 2.0);
        wanted = fromOffset + (wanted - fromOffset) * t;
        applyOffset(QPointF(qBound(minimumOffset().x(), wanted.x(), maximumOffset().x()),
                            qBound(minimumOffset().y(), wanted.y(), maximumOffset().y())));
    };
    Animation::cancel(m_animation);
    m_animation = Animation::start(this, animated ? SettleMs : 0, step);
}

bool ZoomingScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != contentView())
        return ScrollView::eventFilter(watched, event);
    if (isPress(event)) {
        m_pressed = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pos = mouse->position().toPoint();
        if (!m_pressed || !contentView()->rect().contains(pos)) {
            m_pressed = false;
            return true;
        }
        m_pressed = false;
        const QPointF point = naturalPoint(pos);
        // A running timer means a first tap is still waiting; stopping it keeps that tap from
        // being reported as a single one too.
        if (m_tapTimer.isActive()) {
            m_tapTimer.stop();
            Q_EMIT doubleTapped(point);
        } else {
            m_firstTap = point;
            m_tapTimer.start(DoubleTapMs, [this] { Q_EMIT singleTapped(m_firstTap); });
        }
        return true;
    }
    return ScrollView::eventFilter(watched, event);
}

void ZoomingScrollView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        ScrollView::wheelEvent(event);
        return;
    }
    // The factors are reciprocal, so one step in and one step out give the same scale again unless
    // a limit cut one short.
    const qreal factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
    m_unbounded = false;
    applyScale(m_scale * factor, event->position());
    event->accept();
}

void ZoomingScrollView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    applyScale(m_scale, QPointF(width() / 2.0, height() / 2.0), !m_unbounded);
}

} // namespace ui
