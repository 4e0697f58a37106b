/*
 * Paints a view's background and border by the cheapest way that gives the right pixels. Square
 * layers without a border are plain fills; rounded or bordered ones are copied from a picture in
 * the pixmap cache, or drawn directly where a copy would not fit the pixel grid or would be too
 * large. drawShape() serves both of these, so they look alike. The overload with a dirty region
 * handles only plain fills of several rectangles itself and hands the rest to the other.
 */
#include "core/Layer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>

#include <cmath>

namespace ui {

namespace {

// Draws a rounded or bordered layer's shape inside `rect`.
void drawShape(const Layer& layer, QPainter& painter, const QRectF& rect)
{
    const bool square = layer.cornerRadius <= 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, !square);
    if (layer.backgroundColor.alpha() > 0) {
        if (square) {
            painter.fillRect(rect, layer.backgroundColor);
        } else {
            QPainterPath fill;
            fill.addRoundedRect(rect, layer.cornerRadius, layer.cornerRadius);
            painter.fillPath(fill, layer.backgroundColor);
        }
    }
    if (layer.borderWidth > 0) {
        // The border lies inside the bounds, as on the phone.
        const qreal inset = layer.borderWidth / 2;
        const QRectF shape = rect.adjusted(inset, inset, -inset, -inset);
        // The radius shrinks with the path, so the border's outer edge keeps the layer's own: 8
        // with a border of 2 gives a path of 7. It stops at 0 for borders wider than twice the
        // radius.
        const qreal radius = qMax<qreal>(0, layer.cornerRadius - inset);
        painter.setPen(QPen(layer.borderColor, layer.borderWidth));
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

bool isWhole(qreal value)
{
    return value == std::floor(value);
}

} // namespace

void Layer::paint(QPainter& painter, const QRectF& rect, const QRegion& dirty) const
{
    if (cornerRadius > 0 || borderWidth > 0 || backgroundColor.alpha() == 0 || dirty.rectCount() <= 1) {
        paint(painter, rect);
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    if (smooth)
        painter.setRenderHint(QPainter::Antialiasing, false);
    // The rectangles of a region do not overlap, so a translucent colour is blended once per
    // pixel. Each is cut to `rect`, as the region may reach beyond the layer.
    for (const QRect& part : dirty)
        painter.fillRect(QRectF(part) & rect, backgroundColor);
    if (smooth)
        painter.setRenderHint(QPainter::Antialiasing, true);
}

void Layer::paint(QPainter& painter, const QRectF& rect) const
{
    if (!isVisible() || rect.isEmpty())
        return;
    if (cornerRadius <= 0 && borderWidth <= 0) {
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
    // A rounded or bordered shape costs a smoothed path's filling and stroking
    // (a button's border about 200 thousand instructions): it is drawn once per
    // size, look and pixel ratio and copied, where it lies on whole pixels.
    const QTransform& transform = painter.worldTransform();
    const qreal pixelRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // A scaled, turned or fractionally placed copy would be resampled and blur, so those shapes
    // are drawn directly. So are large ones, which would crowd the cache: 600 by 400 is still
    // kept, 600 by 500 is not.
    if (transform.type() > QTransform::TxTranslate || !isWhole(rect.x() + transform.dx()) ||
        !isWhole(rect.y() + transform.dy()) || !isWhole(rect.width()) || !isWhole(rect.height()) ||
        rect.width() * rect.height() > 512 * 512) {
        drawShape(*this, painter, rect);
        return;
    }
    // The key must name everything drawShape() reads, along with the size and pixel ratio; a new
    // field left out would let layers that look different share a picture. The position is left
    // out, as the picture is drawn from its own origin. A white layer of 100 by 44, radius 8, with
    // a black border of 1 gives "ui-layer:100x44:8:1:ffffffff:ff000000:1".
    const QString key = QStringLiteral("ui-layer:%1x%2:%3:%4:%5:%6:%7")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(cornerRadius)
                            .arg(borderWidth)
                            .arg(backgroundColor.rgba64().toArgb32(), 0, 16)
                            .arg(borderColor.rgba64().toArgb32(), 0, 16)
                            .arg(pixelRatio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // Sized in device pixels: 100 by 44 at a ratio of 2 makes 200 by 88, and the ratio set
        // next lets drawing go on in the layer's own units.
        picture = QPixmap((rect.size() * pixelRatio).toSize());
        picture.setDevicePixelRatio(pixelRatio);
        // A new pixmap's pixels are undefined; cleared, the corners outside the curve let what
        // lies beneath show through.
        picture.fill(Qt::transparent);
        QPainter onPicture(&picture);
        drawShape(*this, onPicture, QRectF(QPointF(0, 0), rect.size()));
        // Painting ends before the insert, so that the cache shares a finished picture.
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(rect.topLeft(), picture);
}

} // namespace ui
