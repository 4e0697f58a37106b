#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QRegion;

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
    // The same, where only `dirty` needs it: a plain fill fills the dirty
    // region's rectangles one by one, each of them a copy of the colour into
    // the window without the per-line blending a region clip would bring.
    void paint(QPainter& painter, const QRectF& rect, const QRegion& dirty) const;
    // Whether paint() covers every pixel of its rectangle with an opaque colour:
    // a view whose layer does is painted opaque, and nothing under it is drawn.
    bool fillsOpaque() const { return backgroundColor.alpha() == 255 && cornerRadius <= 0 && borderWidth <= 0; }
    bool isVisible() const { return backgroundColor.alpha() > 0 || borderWidth > 0; }
};

} // namespace ui
