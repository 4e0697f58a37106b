/*
 * Keeps a list of coloured rectangles and paints them over the view's own background; addLine
 * hands out the index that setLine later uses.
 */
#include "UI/Common/PagedList/TRVRuledView.h"

#include <QPainter>

TRVRuledView::TRVRuledView(QWidget* parent) : ui::View(parent) {}

int TRVRuledView::addLine(const QColor& colour)
{
    m_lines.append({QRect(), colour});
    return int(m_lines.size()) - 1;
}

void TRVRuledView::setLine(int line, const QRect& place)
{
    if (line < 0 || line >= m_lines.size() || m_lines.at(line).place == place)
        return;
    // The old place is repainted to erase the line there, the new one to draw it.
    update(m_lines.at(line).place);
    m_lines[line].place = place;
    update(place);
}

void TRVRuledView::paintEvent(QPaintEvent* event)
{
    ui::View::paintEvent(event);
    if (m_lines.isEmpty())
        return;
    QPainter painter(this);
    for (const Line& line : std::as_const(m_lines))
        painter.fillRect(line.place, line.colour);
}
