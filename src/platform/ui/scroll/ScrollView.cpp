/*
 * Moves a content widget by an offset whose limits come from the content size, the view size and
 * the insets. Drags from DragTracker, the wheel, animations and direct calls all end in
 * applyOffset, which places the content, header and footer and then tells the subclass, the
 * controls, the delegate and the signal's listeners. A drag runs through dragStarted, dragMoved
 * and dragEnded into settle, which animates back inside the limits or to a page. One animation
 * runs at a time, held in m_animation, and a new movement stops it first.
 */
#include "scroll/ScrollView.h"

#include "core/Animation.h"
#include "scroll/DragTracker.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"

#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace ui {

ScrollView::ScrollView(QWidget* parent) : QWidget(parent)
{
    DragTracker::install();
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("scrollContent"));
    layoutContent();
}

// The animation's callbacks capture this view, so they must not outlive it.
ScrollView::~ScrollView() { stopAnimation(); }

void ScrollView::setContentSize(const QSize& size)
{
    m_contentSize = size;
    layoutContent();
    layoutRefreshViews();
}

QPointF ScrollView::minimumOffset() const { return QPointF(-m_inset.left(), -m_inset.top()); }

QPointF ScrollView::maximumOffset() const
{
    // Content of 300 in a view of 480 would give -180, below a minimum of 0. Raising the maximum
    // to the minimum keeps the range valid for qBound and leaves nothing to scroll.
    return QPointF(qMax<qreal>(m_contentSize.width() + m_inset.right() - width(), -m_inset.left()),
                   qMax<qreal>(m_contentSize.height() + m_inset.bottom() - height(), -m_inset.top()));
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated)
{
    stopAnimation();
    if (animated) {
        animateTo(offset, false);
        return;
    }
    applyOffset(offset);
}

void ScrollView::applyOffset(const QPointF& offset)
{
    // An unchanged offset is not reported. Nothing is clamped here, because the rubber band needs
    // offsets beyond the limits.
    if (offset == m_offset)
        return;
    m_offset = offset;
    layoutContent();
    layoutRefreshViews();
    contentOffsetChanged();
    // Told after the layout, so that the controls, the delegate and the listeners find the content
    // in its new place.
    for (RefreshControl* control : {static_cast<RefreshControl*>(m_header), static_cast<RefreshControl*>(m_footer)}) {
        if (control)
            control->scrolled();
    }
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
    Q_EMIT scrolled();
}

void ScrollView::setContentInset(const QMargins& inset)
{
    // The offset is left alone even if it now lies outside the limits; the refresh controls move
    // it themselves.
    m_inset = inset;
    layoutRefreshViews();
}

void ScrollView::scrollRectToVisible(const QRect& rect, bool animated)
{
    QPointF target = m_offset;
    // QRect::bottom() is the last row inside, hence the + 1. In a view 100 high at offset 0, a
    // rect at 150 of height 40 gives 190 - 100 = 90. The top is tested second, so a rect taller
    // than the view shows its beginning.
    if (rect.bottom() + 1 > m_offset.y() + height())
        target.setY(rect.bottom() + 1 - height());
    if (rect.top() < target.y())
        target.setY(rect.top());
    if (rect.right() + 1 > m_offset.x() + width())
        target.setX(rect.right() + 1 - width());
    if (rect.left() < target.x())
        target.setX(rect.left());
    const QPointF low = minimumOffset();
    const QPointF high = maximumOffset();
    target = QPointF(qBound(low.x(), target.x(), high.x()), qBound(low.y(), target.y(), high.y()));
    setContentOffset(target, animated);
}

int ScrollView::currentPage() const
{
    // Rounds to the nearest page: at a width of 320, an offset of 470 is page 1 and 490 is page 2.
    // A pull before the first page stays 0.
    return width() > 0 ? qMax(0, qRound(m_offset.x() / width())) : 0;
}

void ScrollView::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    // An opaque background covers the view: nothing under it is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent, m_layer.fillsOpaque());
    update();
}

bool ScrollView::canScrollVertically() const
{
    // With the always-bounce flag set, content that fits the view can still be dragged, which a
    // pull to refresh on a short list needs.
    return m_scrollEnabled && (m_bounceVertical || maximumOffset().y() > minimumOffset().y());
}

bool ScrollView::canScrollHorizontally() const
{
    return m_scrollEnabled && (m_bounceHorizontal || maximumOffset().x() > minimumOffset().x());
}

bool ScrollView::canDrag(Qt::Orientation orientation, QPoint) const
{
    return orientation == Qt::Vertical ? canScrollVertically() : canScrollHorizontally();
}

void ScrollView::dragStarted(Qt::Orientation orientation, QPoint)
{
    stopAnimation();
    m_dragging = true;
    m_dragOrientation = orientation;
    // The moves that follow carry the distance from the press, so they are applied to this offset
    // and not to the current one.
    m_dragStartOffset = m_offset;
    if (m_delegate)
        m_delegate->scrollViewWillBeginDragging(this);
}

void ScrollView::dragMoved(QPoint translation)
{
    if (!m_dragging)
        return;
    const QPointF low = minimumOffset();
    const QPointF high = maximumOffset();
    // Beyond an edge the content follows the finger at half the distance.
    auto follow = [this](qreal start, qreal delta, qreal min, qreal max) {
        // A finger moving down lowers the offset. From 20 with a minimum of 0, a move of 100 gives
        // -80, shown as -40; without bouncing it stops at 0, and a refresh control is then never
        // pulled.
        qreal value = start - delta;
        if (value < min)
            value = m_bounces ? min - (min - value) / 2 : min;
        else if (value > max)
            value = m_bounces ? max + (value - max) / 2 : max;
        return value;
    };
    QPointF next = m_offset;
    if (canScrollVertically())
        next.setY(follow(m_dragStartOffset.y(), translation.y(), low.y(), high.y()));
    if (canScrollHorizontally())
        next.setX(follow(m_dragStartOffset.x(), translation.x(), low.x(), high.x()));
    applyOffset(next);
}

void ScrollView::dragEnded()
{
    if (!m_dragging)
        return;
    // Cleared before the controls run, since their refreshing methods ask isDragging() before they
    // move the content.
    m_dragging = false;
    // A refresh header or load-more footer pulled far enough starts now, and
    // changes the insets the content settles to.
    for (RefreshControl* control : {static_cast<RefreshControl*>(m_header), static_cast<RefreshControl*>(m_footer)}) {
        if (control)
            control->dragEnded();
    }
    settle();
}

void ScrollView::settle()
{
    const QPointF low = minimumOffset();
    const QPointF high = maximumOffset();
    QPointF target(qBound(low.x(), m_offset.x(), high.x()), qBound(low.y(), m_offset.y(), high.y()));
    if (m_paging && width() > 0) {
        // The page the drag points to: a quarter of a page is enough to turn it.
        const qreal moved = m_offset.x() - m_dragStartOffset.x();
        // Counted from the page where the drag began, so one drag turns one page at most. At a
        // width of 320, a drag from 320 to 410 moves 90, more than 80, and goes to page 2; one to
        // 390 returns to page 1.
        int page = qRound(m_dragStartOffset.x() / width());
        if (moved > width() / 4.0)
            ++page;
        else if (moved < -width() / 4.0)
            --page;
        // Content 960 wide in a view of 320 has last page 2; empty content gives -1, raised to 0.
        const int lastPage = qMax(0, qCeil(qreal(m_contentSize.width()) / width()) - 1);
        page = qBound(0, page, lastPage);
        target.setX(page * width());
    }
    // Already at the target, there is no animation, and the delegate hears false. Otherwise it
    // hears of the drag's end before the animation starts.
    const bool decelerate = target != m_offset;
    if (m_delegate)
        m_delegate->scrollViewDidEndDragging(this, decelerate);
    if (decelerate)
        animateTo(target, true);
}

void ScrollView::animateTo(const QPointF& target, bool decelerating)
{
    stopAnimation();
    const QPointF start = m_offset;
    m_animation = Animation::start(
        this, SettleMs, [this, start, target](qreal t) { applyOffset(start + (target - start) * t); },
        [this, decelerating] {
            // Cleared first: isDecelerating() is then false for the delegate, and the id of an
            // animation it starts from here is not lost.
            m_animation = 0;
            if (m_delegate) {
                if (decelerating)
                    m_delegate->scrollViewDidEndDecelerating(this);
                else
                    m_delegate->scrollViewDidEndScrollingAnimation(this);
            }
            Q_EMIT scrollingEnded();
        },
        Animation::Curve::EaseOut);
}

void ScrollView::stopAnimation()
{
    if (m_animation) {
        Animation::cancel(m_animation);
        m_animation = 0;
    }
}

void ScrollView::layoutContent()
{
    // The widget sits on whole points while m_offset keeps its fraction, and it fills the view
    // even when the content is smaller.
    m_content->setGeometry(qRound(-m_offset.x()), qRound(-m_offset.y()), qMax(m_contentSize.width(), width()),
                           qMax(m_contentSize.height(), height()));
}

void ScrollView::layoutRefreshViews()
{
    if (m_header) {
        // The header is a child of the view, not of the content, so it is moved by hand: its lower
        // edge follows the content's top, and at offset 0 it is just out of view.
        m_header->setGeometry(0, qRound(-m_offset.y()) - m_header->height(), width(), m_header->height());
        m_header->raise();
    }
    if (m_footer) {
        // Below the content, or below the visible area when the content is shorter.
        const int visible = height() - m_inset.top() - (m_inset.bottom() - m_footer->addedInset());
        const int top = qMax(m_contentSize.height(), visible);
        m_footer->setGeometry(0, qRound(top - m_offset.y()), width(), m_footer->height());
        m_footer->raise();
    }
}

RefreshHeader* ScrollView::refreshHeader() const { return m_header; }

LoadMoreFooter* ScrollView::loadMoreFooter() const { return m_footer; }

void ScrollView::setRefreshHeader(RefreshHeader* header)
{
    if (m_header == header)
        return;
    delete m_header.data();
    m_header = header;
    if (header) {
        header->setParent(this);
        static_cast<RefreshControl*>(header)->attach(this);
        header->show();
    }
    layoutRefreshViews();
}

void ScrollView::setLoadMoreFooter(LoadMoreFooter* footer)
{
    if (m_footer == footer)
        return;
    // Takes back the old footer's inset too, if it was refreshing.
    removeLoadMoreFooter();
    m_footer = footer;
    if (footer) {
        footer->setParent(this);
        static_cast<RefreshControl*>(footer)->attach(this);
        footer->show();
    }
    layoutRefreshViews();
}

void ScrollView::removeLoadMoreFooter()
{
    if (!m_footer)
        return;
    LoadMoreFooter* footer = m_footer;
    footer->endRefreshing();
    m_footer = nullptr;
    footer->hide();
    // Deleted later, because the call may come from the footer's own action, with its mouse
    // handler still running.
    footer->deleteLater();
}

void ScrollView::paintEvent(QPaintEvent* event)
{
    if (!m_layer.isVisible())
        return;
    QPainter painter(this);
    m_layer.paint(painter, rect(), event->region());
}

void ScrollView::resizeEvent(QResizeEvent*)
{
    layoutContent();
    layoutRefreshViews();
    // The offset is the same, but a new size shows other parts of the content, which subclasses
    // have to lay out.
    contentOffsetChanged();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    QPointF delta = event->pixelDelta();
    // A mouse without pixel deltas reports 120 for a notch, which becomes 50 points.
    if (delta.isNull())
        delta = QPointF(event->angleDelta()) / 120.0 * 50;
    const bool vertical = qAbs(delta.y()) >= qAbs(delta.x());
    // An ignored wheel event goes on to the parent, so an outer scroll view can take the axis this
    // one does not scroll.
    if ((vertical && !canScrollVertically()) || (!vertical && !canScrollHorizontally())) {
        event->ignore();
        return;
    }
    const QPointF low = minimumOffset();
    const QPointF high = maximumOffset();
    QPointF next = m_offset - (vertical ? QPointF(0, delta.y()) : QPointF(delta.x(), 0));
    // The wheel has no rubber band: it stops at the limits.
    next = QPointF(qBound(low.x(), next.x(), high.x()), qBound(low.y(), next.y(), high.y()));
    // At the limit the event is passed on as well, and a running animation is left alone.
    if (next == m_offset) {
        event->ignore();
        return;
    }
    stopAnimation();
    applyOffset(next);
    event->accept();
}

} // namespace ui
