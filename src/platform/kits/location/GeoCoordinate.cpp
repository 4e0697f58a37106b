#include "location/GeoCoordinate.h"

#include <cmath>
#include <numbers>

namespace platform {

bool GeoCoordinate::isValid() const
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180;
}

double distanceInMeters(const GeoCoordinate& from, const GeoCoordinate& to)
{
    // Haversine on a sphere of the earth's mean radius: within a few tenths of
    // a percent of the ellipsoid, and exact enough for metres between fixes.
    constexpr double earthRadius = 6371008.8;
    constexpr double toRadians = std::numbers::pi / 180.0;
    const double lat1 = from.latitude * toRadians;
    const double lat2 = to.latitude * toRadians;
    const double dLat = lat2 - lat1;
    const double dLon = (to.longitude - from.longitude) * toRadians;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * earthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

} // namespace platform
