#include "core/Layer.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

void Layer::paint(QPainter& painter, const QRectF& rect) const
{
    if (!isVisible() || rect.isEmpty())
        return;
    const bool square = cornerRadius <= 0;
    if (square && borderWidth <= 0) {
        // Most views: a plain fill, without a path to build and fill (aliased,
        // as the path was filled).
        if (backgroundColor.alpha() > 0) {
            const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
            if (smooth)
                painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(rect, backgroundColor);
            if (smooth)
                painter.setRenderHint(QPainter::Antialiasing, true);
        }
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !square);
    if (backgroundColor.alpha() > 0) {
        if (square) {
            painter.fillRect(rect, backgroundColor);
        } else {
            QPainterPath fill;
            fill.addRoundedRect(rect, cornerRadius, cornerRadius);
            painter.fillPath(fill, backgroundColor);
        }
    }
    if (borderWidth > 0) {
        // The border lies inside the bounds, as on the phone.
        const qreal inset = borderWidth / 2;
        const QRectF shape = rect.adjusted(inset, inset, -inset, -inset);
        const qreal radius = qMax<qreal>(0, cornerRadius - inset);
        painter.setPen(QPen(borderColor, borderWidth));
        painter.setBrush(Qt::NoBrush);
        if (square) {
            painter.drawRect(shape);
        } else {
            QPainterPath path;
            path.addRoundedRect(shape, radius, radius);
            painter.drawPath(path);
        }
    }
    painter.restore();
}

} // namespace ui
