/*
 * Flips an on/off state when a touch is released inside the widget, and draws a track and knob
 * sized from the widget's height. The state is set before valueChanged goes out, so a listener
 * that reads isOn gets the new value.
 */
#include "controls/Switch.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

Switch::Switch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("switch"));
    resize(51, 31);
}

void Switch::setOn(bool on, bool)
{
    m_on = on;
    update();
}

void Switch::mousePressEvent(QMouseEvent* event) { event->accept(); }

void Switch::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isEnabled() || !rect().contains(event->position().toPoint()))
        return;
    m_on = !m_on;
    update();
    Q_EMIT valueChanged(m_on);
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.5);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    painter.setPen(m_on ? Qt::NoPen : QPen(QColor(229, 229, 234), 1.5));
    painter.setBrush(m_on ? m_onTint : QColor(255, 255, 255));
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 3;
    // At 51 by 31 the track is 30 high and the knob 27, so its left edge is at 22 when on and at 2
    // when off.
    const qreal x = m_on ? track.right() - knob - 1.5 : track.left() + 1.5;
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 1.5, knob, knob));
}

} // namespace ui
