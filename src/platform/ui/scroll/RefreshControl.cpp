/*
 * Holds the state changes and the drawing shared by the header and the footer. ScrollView calls
 * scrolled() after an offset change, which switches between Idle and Pulling by pulled(), and
 * dragEnded() when the finger lifts, which starts refreshing or falls back to Idle. The subclasses
 * supply pulled() and the inset work, and call runAction() once they have begun.
 */
#include "scroll/RefreshControl.h"

#include "controls/ActivityIndicator.h"
#include "core/Font.h"
#include "scroll/ScrollView.h"
#include "core/PaintedText.h"

#include <QPainter>

namespace ui {

RefreshControl::RefreshControl(std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_action(std::move(action))
{
    resize(320, Height);
    m_spinner = new ActivityIndicator(ActivityIndicator::Style::Gray, this);
}

void RefreshControl::setTitle(State state, const QString& title)
{
    m_titles[int(state)] = title;
    update();
}

QString RefreshControl::title(State state) const { return m_titles[int(state)]; }

void RefreshControl::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    if (state == State::Refreshing)
        m_spinner->startAnimating();
    else
        m_spinner->stopAnimating();
    update();
}

void RefreshControl::scrolled()
{
    // Only a finger can let go, so offsets set by code or by an animation do not change the text.
    if (isRefreshing() || !m_scrollView || !m_scrollView->isDragging())
        return;
    // Content past an edge moves at half the finger's distance, so a height of 54 takes a drag of
    // 108 from the edge.
    setState(pulled() >= height() ? State::Pulling : State::Idle);
}

void RefreshControl::dragEnded()
{
    if (isRefreshing())
        return;
    if (pulled() >= height())
        beginRefreshing();
    else
        setState(State::Idle);
}

void RefreshControl::runAction()
{
    // Calling an empty std::function throws, and a control may have no action.
    if (m_action)
        m_action();
}

void RefreshControl::resizeEvent(QResizeEvent*)
{
    m_spinner->move(width() / 2 - 90, (height() - m_spinner->height()) / 2);
}

void RefreshControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 90));
    painter.setFont(Font::boldSystem(14));
    drawText(painter, this, rect(), Qt::AlignCenter, currentTitle());
    if (m_state == State::Refreshing)
        return;
    // An arrow beside the text; it turns when the pull is far enough.
    const bool up = arrowPointsUp() != (m_state == State::Pulling);
    const QPointF base(width() / 2.0 - 80, height() / 2.0);
    painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // y grows downwards, so with dir at -1 the tip, at 10 * dir, is on top. The header's arrow
    // points down and turns up in Pulling; the footer's does the reverse.
    const qreal dir = up ? -1 : 1;
    painter.drawLine(base + QPointF(0, -10 * dir), base + QPointF(0, 10 * dir));
    painter.drawPolyline(QPolygonF({base + QPointF(-6, 4 * dir), base + QPointF(0, 10 * dir), base + QPointF(6, 4 * dir)}));
}

} // namespace ui
