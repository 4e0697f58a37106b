#pragma once

#include <QPointF>
#include <QSizeF>

// The zooming photo view's rules: the zoom limits for a photo in a view, and
// what a change of the view's size keeps (the image point at the centre and
// the zoom scale, within the new limits).
namespace TRVImageZoomRules {

struct Limits
{
    double minimum = 1;
    double maximum = 1;
};

// The whole image fits at the minimum; a zoomable item goes to twice that,
// one that is not (a video, a photo without its picture) stays at it.
Limits zoomLimits(QSizeF bounds, QSizeF imageSize, bool zoomable);

// A scale at the minimum (within single-precision rounding) is remembered as
// 0, so that the view stays at the minimum of its new size.
double rememberedScale(double scale, double minimum);
double restoredScale(double remembered, const Limits& limits);
// The offset that puts `imagePoint` (at `scale`) at the middle of `bounds`,
// kept between (0, 0) and content size − bounds.
QPointF restoredOffset(QPointF imagePoint, double scale, QSizeF bounds, QSizeF contentSize);

} // namespace TRVImageZoomRules
