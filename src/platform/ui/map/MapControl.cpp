/*
 * A round button that leaves its mark to a glyph function and its action to a callback. The
 * callback runs on release, not on press, and only when the release falls inside the widget. The
 * two marks at the end fit the glyph's signature and are drawn in fixed lengths from the circle's
 * centre.
 */
#include "map/MapControl.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace ui {

MapControl::MapControl(const QString& name, Glyph glyph, std::function<void()> tapped, QWidget* parent)
    : QWidget(parent), m_glyph(std::move(glyph)), m_tapped(std::move(tapped))
{
    setObjectName(name);
    resize(Size, Size);
}

void MapControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 50), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawEllipse(circle);
    // The glyph inherits the disc's pen and brush, so it has to set its own.
    m_glyph(painter, circle);
}

void MapControl::mousePressEvent(QMouseEvent* event)
{
    // Accepting keeps the press from the parent and brings the matching release here.
    event->accept();
}

void MapControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Tested against the whole square, so its corners outside the circle count too.
    if (rect().contains(event->position().toPoint()) && m_tapped)
        m_tapped();
}

void MapControl::paintTarget(QPainter& painter, const QRectF& circle)
{
    const QPointF c = circle.center();
    painter.setPen(QPen(UserLocationColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, 8, 8);
    painter.drawLine(c - QPointF(0, 13), c - QPointF(0, 8));
    painter.drawLine(c + QPointF(0, 8), c + QPointF(0, 13));
    painter.drawLine(c - QPointF(13, 0), c - QPointF(8, 0));
    painter.drawLine(c + QPointF(8, 0), c + QPointF(13, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(UserLocationColor);
    painter.drawEllipse(c, 3, 3);
}

void MapControl::paintCompass(QPainter& painter, const QRectF& circle)
{
    const QPointF c = circle.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(222, 48, 42));
    painter.drawPolygon(QPolygonF({c + QPointF(0, -14), c + QPointF(5, 0), c + QPointF(-5, 0)}));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawPolygon(QPolygonF({c + QPointF(0, 14), c + QPointF(5, 0), c + QPointF(-5, 0)}));
}

} // namespace ui
