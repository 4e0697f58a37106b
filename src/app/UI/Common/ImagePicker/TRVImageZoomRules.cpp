/*
 * Works out how a photo keeps its place when its view changes size: limits first, then the scale
 * fitted into them, then the offset for that scale.
 */
#include "UI/Common/ImagePicker/TRVImageZoomRules.h"

#include <algorithm>
#include <cfloat>

namespace TRVImageZoomRules {

Limits zoomLimits(QSizeF bounds, QSizeF imageSize, bool zoomable)
{
    if (imageSize.width() <= 0 || imageSize.height() <= 0 || bounds.isEmpty())
        return {};
    const double minimum = std::min(bounds.width() / imageSize.width(), bounds.height() / imageSize.height());
    return {minimum, zoomable ? 2 * minimum : minimum};
}

double rememberedScale(double scale, double minimum)
{
    // The 0 lies below every real minimum, so restoredScale lifts it to the new one.
    return scale <= minimum + double(FLT_EPSILON) ? 0 : scale;
}

double restoredScale(double remembered, const Limits& limits)
{
    return std::clamp(remembered, limits.minimum, std::max(limits.minimum, limits.maximum));
}

QPointF restoredOffset(QPointF imagePoint, double scale, QSizeF bounds, QSizeF contentSize)
{
    // Point 300 at scale 2 in a view 400 wide wants 600 - 200 = 400; content 700 wide allows 300.
    const QPointF wanted = imagePoint * scale - QPointF(bounds.width() / 2, bounds.height() / 2);
    const double maxX = std::max(0.0, contentSize.width() - bounds.width());
    const double maxY = std::max(0.0, contentSize.height() - bounds.height());
    return {std::clamp(wanted.x(), 0.0, maxX), std::clamp(wanted.y(), 0.0, maxY)};
}

} // namespace TRVImageZoomRules
