#pragma once

#include "core/Screen.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where a callout's box goes and how its items stack, apart from its drawing.
namespace TRVCalloutLayout {

inline constexpr qreal BoxInset = 2;    // the container inside the box, and the gap between items
inline constexpr qreal SideMargin = 10; // the box inside the host
inline constexpr qreal AnchorLimit = 19; // the anchor from the host's sides: margin + corner + arrow margin
inline constexpr qreal RoomAbove = 50;  // beyond the content's height, for the box to go above the point
inline constexpr qreal TitleGap = 4;
// Room on either side of the widest item within the container: a text
// measured to its letters keeps the screen's text clearance from the box,
// and from the edge of its own background when chosen, whose rounded and
// smoothed corner takes two more.
inline constexpr qreal SideRoom = ui::Screen::textClearance + 2;

struct Placement
{
    QPointF anchor; // the point after clamping
    QRectF box;
    QRectF contentFrame;
    bool above = false;
};

// The box for a container of `contentSize` at `point`, both in the host's coordinates.
Placement place(const QPointF& point, const QRectF& hostBounds, const QSizeF& contentSize);

// The anchor as fractions of the host's size: the point the box grows from.
QPointF anchorFraction(const QPointF& anchor, const QSizeF& hostSize);

struct Item
{
    QSizeF size;
    bool isLabel = false; // labels are widened to the widest item
    bool wraps = false;   // a label of several lines
};

struct Stack
{
    QList<QRectF> itemFrames;
    QList<QRectF> dividers;
    std::optional<QRectF> titleFrame;
    QSizeF size;
};

// Stacks items top down, 2 points apart, under an optional title; with a
// title every item is centred. Labels of one line and the title take the
// container's width, the rest stands SideRoom in from either side. A divider
// lies 1 point under each item but the last.
Stack stack(const std::optional<QSizeF>& titleSize, const QList<Item>& items);

} // namespace TRVCalloutLayout
