/*
 * Makes pictures and draws them, either scaled whole or cut into nine parts whose caps keep their
 * size. The functions that change a picture return an altered copy and leave the original as it
 * was. Plain drawing goes through paintInBands, which calls the paint function again under one
 * clip after another; the nine parts are drawn directly.
 */
#include "core/Image.h"

#include "Resources.h"

#include <QPainter>

namespace ui {

Image Image::named(const QString& name) { return Image(platform::Resources::image(name)); }

Image Image::filled(const QColor& color, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Image(image);
}

Image Image::stretchable(int leftCap, int topCap) const
{
    Image copy = *this;
    copy.m_leftCap = qMax(0, leftCap);
    copy.m_topCap = qMax(0, topCap);
    return copy;
}

Image Image::tinted(const QColor& color) const
{
    if (isNull())
        return {};
    QImage result(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(0, 0, m_image);
    // SourceIn weighs the colour by the alpha already drawn: a half-covered pixel tinted opaque
    // red becomes half-transparent red.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    painter.end();
    // Starting from a copy keeps the caps, so a stretchable picture stays stretchable.
    Image copy = *this;
    copy.m_image = result;
    return copy;
}

void Image::draw(QPainter& painter, const QRectF& target) const
{
    if (isNull() || target.isEmpty())
        return;
    if (!isStretchable()) {
        paintInBands(painter, target, [&] { painter.drawImage(target, m_image); });
        return;
    }
    // Nine parts: the caps stay, the band of one point after each cap stretches.
    const int w = m_image.width();
    const int h = m_image.height();
    // At least one column is left for the stretching band. A picture 21 wide with a cap of 10 has
    // 10 columns, the band at column 10, and 10 columns on the right; in a target 100 wide the
    // band becomes 80.
    const int left = qMin(m_leftCap, w - 1);
    const int top = qMin(m_topCap, h - 1);
    const int right = qMax(0, w - left - 1);
    const int bottom = qMax(0, h - top - 1);
    const qreal midW = qMax<qreal>(0, target.width() - left - right);
    const qreal midH = qMax<qreal>(0, target.height() - top - bottom);
    const int srcX[] = {0, left, left + 1};
    const int srcW[] = {left, qMin(1, w - left), right};
    const int srcY[] = {0, top, top + 1};
    const int srcH[] = {top, qMin(1, h - top), bottom};
    const qreal dstX[] = {target.left(), target.left() + left, target.left() + left + midW};
    const qreal dstW[] = {qreal(left), midW, qreal(right)};
    const qreal dstY[] = {target.top(), target.top() + top, target.top() + top + midH};
    const qreal dstH[] = {qreal(top), midH, qreal(bottom)};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A cap of 0 leaves its column or row empty, and a target no larger than its caps has
            // no middle; such parts are skipped.
            if (srcW[col] <= 0 || srcH[row] <= 0 || dstW[col] <= 0 || dstH[row] <= 0)
                continue;
            painter.drawImage(QRectF(dstX[col], dstY[row], dstW[col], dstH[row]), m_image,
                              QRectF(srcX[col], srcY[row], srcW[col], srcH[row]));
        }
    }
}

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint)
{
    constexpr int kBand = 64;
    // Bands are cut in device coordinates, so that they meet on whole pixel rows and no row is
    // painted twice or missed.
    const QRect whole = painter.transform().mapRect(area).toAlignedRect();
    if (whole.height() < 96 || painter.transform().type() > QTransform::TxTranslate) {
        paint();
        return;
    }
    // An area 150 high from row 0 gives the bands 0 to 63, 64 to 127 and 128 to 149. `paint` runs
    // for each, so it must draw the same thing every time.
    for (int top = whole.top(); top <= whole.bottom(); top += kBand) {
        painter.save();
        // In the painter's own coordinates, as the area is.
        const QRect band(whole.left(), top, whole.width(), qMin(kBand, whole.bottom() + 1 - top));
        painter.setClipRect(painter.transform().inverted().mapRect(QRectF(band)), Qt::IntersectClip);
        paint();
        // Drops this band's clip; the next band, intersected with it, would otherwise be empty.
        painter.restore();
    }
}

} // namespace ui
