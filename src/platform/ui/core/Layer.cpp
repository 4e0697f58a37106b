#include "core/Layer.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

void Layer::paint(QPainter& painter, const QRectF& rect) const
{
    if (!isVisible() || rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius > 0);
    // The border lies inside the bounds, as on the phone.
    const qreal inset = borderWidth / 2;
    const QRectF shape = rect.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(shape, qMax<qreal>(0, cornerRadius - inset), qMax<qreal>(0, cornerRadius - inset));
    if (backgroundColor.alpha() > 0) {
        QPainterPath fill;
        fill.addRoundedRect(rect, cornerRadius, cornerRadius);
        painter.fillPath(fill, backgroundColor);
    }
    if (borderWidth > 0) {
        painter.setPen(QPen(borderColor, borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace ui
