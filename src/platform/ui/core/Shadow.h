#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;

namespace ui {

// Paints the soft shadow a layer casts under a shape: the shape filled with
// `color`, moved by `offset` and blurred by `blur` points, under what follows.
void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, const QPointF& offset,
                 qreal blur);

} // namespace ui
