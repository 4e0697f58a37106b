#include "Common/TRVLocationFixRules.h"

#include <cmath>

TRVLocationFixRules::Step TRVLocationFixRules::take(const platform::GeoCoordinate& update, bool fixTaken)
{
    if (!m_previousLocation) {
        m_previousLocation = update;
        return Step::Stored;
    }
    // The previous location stays where the first update put it, so the next
    // update is still measured against that one.
    if (m_isFristLocation) {
        m_isFristLocation = false;
        return Step::FirstFix;
    }
    if (!fixTaken && isNear(update, *m_previousLocation))
        return Step::Accepted;
    m_previousLocation = update;
    return Step::Stored;
}

bool TRVLocationFixRules::isNear(const platform::GeoCoordinate& a, const platform::GeoCoordinate& b)
{
    const auto metres = static_cast<float>(platform::distanceInMeters(a, b));
    // Checked before the cut: a NaN or infinite distance has no whole number.
    if (!std::isfinite(metres))
        return false;
    return std::abs(std::trunc(metres)) <= 4.0F;
}
