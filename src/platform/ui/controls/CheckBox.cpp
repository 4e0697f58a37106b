/*
 * Shows a tick box with its label and flips it when a touch is released inside the widget,
 * emitting stateChanged for touches but not for setChecked.
 */
#include "controls/CheckBox.h"

#include "core/Font.h"
#include "core/PaintedText.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setObjectName(QStringLiteral("checkBox"));
    setFont(Font::system(12));
    resize(100, 20);
}

void CheckBox::setChecked(bool checked)
{
    m_checked = checked;
    update();
}

void CheckBox::setText(const QString& text)
{
    m_text = text;
    update();
}

void CheckBox::setStyle(Style style)
{
    m_style = style;
    update();
}

void CheckBox::setTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void CheckBox::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

// QWidget ignores a press by default, which would pass it on to the parent; accepting it here
// brings the matching release to this widget.
void CheckBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Sliding off before letting go cancels the touch, and a disabled box does not flip.
    if (!isEnabled() || !rect().contains(event->position().toPoint()))
        return;
    m_checked = !m_checked;
    update();
    Q_EMIT stateChanged(m_checked);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the default height of 20 the side is 16 and the box starts at y = 2; at height 14 it
    // shrinks to 12.
    const qreal side = qMin<qreal>(16, height() - 2);
    const QRectF box(1, (height() - side) / 2, side, side);
    painter.setPen(QPen(m_checked ? m_tint : QColor(180, 180, 185), 1.2));
    painter.setBrush(m_checked ? m_tint : QColor(Qt::white));
    if (m_style == Style::Circle)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, 2, 2);
    if (m_checked) {
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick's corners are fractions of the side, so it scales with the box.
        painter.drawPolyline(QPolygonF({box.topLeft() + QPointF(side * 0.22, side * 0.52),
                                        box.topLeft() + QPointF(side * 0.43, side * 0.72),
                                        box.topLeft() + QPointF(side * 0.78, side * 0.3)}));
    }
    painter.setPen(m_textColor);
    painter.setFont(font());
    // With a side of 16 the box ends at x = 17, so the text starts at 22 and has 78 of the default
    // 100 points.
    drawText(painter, this, QRectF(box.right() + 5, 0, width() - box.right() - 5, height()), Qt::AlignLeft | Qt::AlignVCenter,
             m_text);
}

} // namespace ui
