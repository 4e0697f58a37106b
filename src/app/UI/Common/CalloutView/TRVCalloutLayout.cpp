#include "UI/Common/CalloutView/TRVCalloutLayout.h"

#include <algorithm>

namespace TRVCalloutLayout {

Placement place(const QPointF& point, const QRectF& hostBounds, const QSizeF& contentSize)
{
    Placement placement;
    qreal anchorX = point.x();
    if (anchorX > hostBounds.width() - AnchorLimit)
        anchorX = hostBounds.width() - AnchorLimit;
    else if (anchorX < AnchorLimit)
        anchorX = AnchorLimit;
    placement.anchor = QPointF(anchorX, point.y());

    const QSizeF boxSize(contentSize.width() + 2 * BoxInset, contentSize.height() + 2 * BoxInset);
    qreal boxX = anchorX - boxSize.width() / 2;
    if (boxX < hostBounds.left() + SideMargin)
        boxX = hostBounds.left() + SideMargin;
    else if (boxX + boxSize.width() > hostBounds.right() - SideMargin)
        boxX = hostBounds.right() - SideMargin - boxSize.width();

    qreal boxY = 0;
    if (point.y() - contentSize.height() - RoomAbove < hostBounds.top()) {
        placement.above = false;
        boxY = point.y();
    } else {
        placement.above = true;
        boxY = point.y() - boxSize.height();
    }
    placement.box = QRectF(QPointF(boxX, boxY), boxSize);
    placement.contentFrame = QRectF(QPointF(boxX + BoxInset, boxY + BoxInset), contentSize);
    return placement;
}

QPointF anchorFraction(const QPointF& anchor, const QSizeF& hostSize)
{
    if (hostSize.isEmpty())
        return {0.5, 0.5};
    return {anchor.x() / hostSize.width(), anchor.y() / hostSize.height()};
}

Stack stack(const std::optional<QSizeF>& titleSize, const QList<Item>& items)
{
    Stack result;
    qreal running = 0;
    qreal widest = 0;
    if (titleSize) {
        running = titleSize->height() > 0 ? titleSize->height() + TitleGap : BoxInset;
        widest = titleSize->width();
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QSizeF size = items.at(i).size;
        result.itemFrames.append(QRectF(QPointF(0, running), size));
        running += size.height() + (i + 1 < items.size() ? BoxInset : 0);
        widest = std::max(widest, size.width());
    }
    // The container is SideRoom wider than the widest on either side. A label
    // of one line takes the whole width, its text centred with that room inside
    // its own frame (and inside its background when chosen); anything else
    // stands SideRoom in, a wrapped text too, whose lines would flow into
    // a wider frame up to its edges.
    const qreal full = widest > 0 ? widest + 2 * SideRoom : 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        QRectF& frame = result.itemFrames[i];
        if (items.at(i).isLabel && !items.at(i).wraps) {
            frame.setLeft(0);
            frame.setWidth(full);
        } else {
            if (items.at(i).isLabel)
                frame.setWidth(widest);
            frame.moveLeft(SideRoom + (titleSize ? (widest - frame.width()) / 2 : 0));
        }
        if (i + 1 < items.size())
            result.dividers.append(QRectF(frame.x(), frame.bottom() + 1, frame.width(), 0.5));
    }
    if (titleSize)
        result.titleFrame = QRectF(0, 0, titleSize->isEmpty() ? 0 : full, titleSize->height());
    result.size = QSizeF(full, running);
    return result;
}

} // namespace TRVCalloutLayout
