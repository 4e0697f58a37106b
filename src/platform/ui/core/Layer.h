#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace ui {

// What the phone keeps on a view's layer and the screens set by hand: a
// background colour, rounded corners and a border.
struct Layer
{
    QColor backgroundColor = Qt::transparent;
    qreal cornerRadius = 0;
    qreal borderWidth = 0;
    QColor borderColor = Qt::black;

    // Paints the background and the border inside `rect`.
    void paint(QPainter& painter, const QRectF& rect) const;
    bool isVisible() const { return backgroundColor.alpha() > 0 || borderWidth > 0; }
};

} // namespace ui
