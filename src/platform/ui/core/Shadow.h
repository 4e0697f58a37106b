#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;
class QWidget;

namespace ui {

// Paints the soft shadow a layer casts under a shape: the shape filled with
// `color`, moved by `offset` and blurred by `blur` points, under what follows.
void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& color, const QPointF& offset,
                 qreal blur);

// The shadow a view's layer casts (colour with its opacity, offset, blur
// radius) around the view's rounded bounds.
struct LayerShadow
{
    QColor color = Qt::black;
    QPointF offset;
    qreal radius = 3;
    qreal cornerRadius = 0;
};

// A view cannot paint beyond its own bounds, so its shadow is painted by a
// companion standing just behind it in the same parent, which follows the
// view's frame and visibility and takes no touches. Gone with the view; a
// second call restyles the same companion, which it returns.
QWidget* castShadow(QWidget* view, const LayerShadow& shadow);

} // namespace ui
