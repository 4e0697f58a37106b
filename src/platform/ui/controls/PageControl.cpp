/*
 * Draws a centred row of dots, one per page, and turns a touch into a step of one page. Both page
 * setters keep the current page within the count, so painting and touch handling use it unchecked.
 * The two work out the same row from Dot and Gap and have to change together. Only a touch emits
 * valueChanged; the setters just repaint.
 */
#include "controls/PageControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
constexpr qreal Dot = 7;
constexpr qreal Gap = 9;
} // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageControl"));
    resize(320, 37);
}

void PageControl::setNumberOfPages(int pages)
{
    m_pages = qMax(0, pages);
    // Going from 5 pages at page 4 to 3 pages leaves page 2; with no pages it is 0.
    m_current = qBound(0, m_current, qMax(0, m_pages - 1));
    updateVisibility();
    update();
}

void PageControl::setCurrentPage(int page)
{
    // Bound by the present count, so the count has to be set first: with no pages yet, page 3
    // becomes 0.
    m_current = qBound(0, page, qMax(0, m_pages - 1));
    update();
}

void PageControl::setHidesForSinglePage(bool hides)
{
    m_hidesForSinglePage = hides;
    updateVisibility();
}

void PageControl::setPageIndicatorTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void PageControl::setCurrentPageIndicatorTintColor(const QColor& color)
{
    m_currentTint = color;
    update();
}

void PageControl::updateVisibility()
{
    if (m_hidesForSinglePage)
        setVisible(m_pages > 1);
}

// Accepting the press makes this widget the one that gets the release.
void PageControl::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isEnabled() || m_pages < 2 || !rect().contains(event->position().toPoint()))
        return;
    const qreal total = m_pages * Dot + (m_pages - 1) * Gap;
    const qreal currentCentre = (width() - total) / 2 + m_current * (Dot + Gap) + Dot / 2;
    // With 3 pages in a width of 320 the row is 39 wide and starts at 140.5; the middle dot's
    // centre is 160, so a touch at 100 goes from page 1 to page 0.
    const int page = qBound(0, m_current + (event->position().x() < currentCentre ? -1 : 1), m_pages - 1);
    if (page == m_current)
        return;
    m_current = page;
    update();
    Q_EMIT valueChanged(page);
}

void PageControl::paintEvent(QPaintEvent*)
{
    if (m_pages <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal total = m_pages * Dot + (m_pages - 1) * Gap;
    qreal x = (width() - total) / 2;
    for (int i = 0; i < m_pages; ++i) {
        painter.setBrush(i == m_current ? m_currentTint : m_tint);
        painter.drawEllipse(QRectF(x, (height() - Dot) / 2, Dot, Dot));
        x += Dot + Gap;
    }
}

} // namespace ui
