/*
 * Shifts a row's content with a sideways drag and reports direction and length when it ends. The
 * clamped offset is added to the place the content has after the base layout.
 */
#include "table/SwipeCell.h"

namespace ui {

SwipeCell::SwipeCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(style, reuseIdentifier, parent)
{
}

void SwipeCell::horizontalDragMoved(int dx)
{
    m_offset = qBound(-width() * 3 / 5, dx, width() * 3 / 5);
    layoutSubviews();
}

void SwipeCell::horizontalDragEnded(int dx)
{
    m_offset = 0;
    layoutSubviews();
    const int distance = qAbs(dx);
    if (distance < Short)
        return;
    // Uses the raw distance, not the clamped offset: at width 320, 159 is short and 160 long.
    const bool longSwipe = distance >= width() / 2;
    if (dx > 0)
        Q_EMIT swiped(longSwipe ? Swipe::LongRight : Swipe::ShortRight);
    else
        Q_EMIT swiped(longSwipe ? Swipe::LongLeft : Swipe::ShortLeft);
}

void SwipeCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    contentView()->move(contentView()->x() + m_offset, contentView()->y());
}

} // namespace ui
