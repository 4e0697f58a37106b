/*
 * Converts between coordinates, a square world plane whose size doubles with each zoom level, and
 * points in a view. The view functions go through the world plane, taking the view's middle as the
 * centre's world point. The region functions build on both to get from a camera to the degrees it
 * shows and back to a zoom. It keeps no state, so a result depends on the arguments alone.
 */
#include "map/MapProjection.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ui::MapProjection {

double clampZoom(double zoom) { return std::clamp(zoom, minZoom, maxZoom); }

double worldSize(double zoom) { return tileSize * std::pow(2.0, zoom); }

QPointF worldPoint(const platform::GeoCoordinate& coordinate, double zoom)
{
    const double size = worldSize(zoom);
    // The clamp keeps the tangent finite at the poles. At zoom 0, latitude 0 and longitude 0 land
    // on (128, 128), the middle of the 256-point world.
    const double latitude = qDegreesToRadians(std::clamp(coordinate.latitude, -maxLatitude, maxLatitude));
    const double x = (coordinate.longitude + 180.0) / 360.0 * size;
    const double y = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / M_PI) / 2.0 * size;
    return {x, y};
}

platform::GeoCoordinate coordinateAtWorldPoint(const QPointF& point, double zoom)
{
    const double size = worldSize(zoom);
    const double longitude = point.x() / size * 360.0 - 180.0;
    const double n = M_PI * (1.0 - 2.0 * point.y() / size);
    const double latitude = qRadiansToDegrees(std::atan(std::sinh(n)));
    return {latitude, longitude};
}

QPointF viewPoint(const platform::GeoCoordinate& coordinate, const platform::GeoCoordinate& center, double zoom,
                  const QSizeF& viewSize)
{
    const QPointF offset = worldPoint(coordinate, zoom) - worldPoint(center, zoom);
    return QPointF(viewSize.width() / 2, viewSize.height() / 2) + offset;
}

platform::GeoCoordinate coordinateAtViewPoint(const QPointF& point, const platform::GeoCoordinate& center,
                                              double zoom, const QSizeF& viewSize)
{
    const QPointF offset = point - QPointF(viewSize.width() / 2, viewSize.height() / 2);
    return coordinateAtWorldPoint(worldPoint(center, zoom) + offset, zoom);
}

MapRegion regionFor(const platform::GeoCoordinate& center, double zoom, const QSizeF& viewSize)
{
    // Latitude is not linear in y, so both edges are converted and subtracted; longitude is
    // linear, so the width's share of the world is enough.
    const auto north = coordinateAtViewPoint({viewSize.width() / 2, 0}, center, zoom, viewSize);
    const auto south = coordinateAtViewPoint({viewSize.width() / 2, viewSize.height()}, center, zoom, viewSize);
    return {center, north.latitude - south.latitude, viewSize.width() / worldSize(zoom) * 360.0};
}

double zoomFitting(const MapRegion& region, const QSizeF& viewSize)
{
    if (viewSize.isEmpty())
        return minZoom;
    double zoom = maxZoom;
    // Solves width = delta / 360 * 256 * 2^zoom for the zoom: 512 points for 90 degrees give
    // log2(8) = 3.
    if (region.longitudeDelta > 0)
        zoom = std::min(zoom, std::log2(viewSize.width() * 360.0 / (tileSize * region.longitudeDelta)));
    if (region.latitudeDelta > 0) {
        // Mercator stretches latitudes: measure the span at zoom 0 and scale.
        const double half = region.latitudeDelta / 2;
        const platform::GeoCoordinate north{region.center.latitude + half, region.center.longitude};
        const platform::GeoCoordinate south{region.center.latitude - half, region.center.longitude};
        const double height0 = worldPoint(south, 0).y() - worldPoint(north, 0).y();
        // Both edges clamp to the same y when the region lies wholly beyond the latitude limit;
        // the logarithm needs a height above zero.
        if (height0 > 0)
            zoom = std::min(zoom, std::log2(viewSize.height() / height0));
    }
    return clampZoom(zoom);
}

std::optional<MapRegion> regionFitting(const QList<platform::GeoCoordinate>& coordinates, double margin,
                                       double minimumSpan)
{
    if (coordinates.isEmpty())
        return std::nullopt;
    double south = coordinates.first().latitude, north = south;
    double west = coordinates.first().longitude, east = west;
    for (const auto& c : coordinates) {
        south = std::min(south, c.latitude);
        north = std::max(north, c.latitude);
        west = std::min(west, c.longitude);
        east = std::max(east, c.longitude);
    }
    // The margin counts on both sides, so 0.1 makes a span of 10 degrees 12. The minimum keeps a
    // single coordinate from giving a span of zero.
    const double latitudeSpan = std::max((north - south) * (1 + 2 * margin), minimumSpan);
    const double longitudeSpan = std::max((east - west) * (1 + 2 * margin), minimumSpan);
    // The middle on the map, not in degrees: Mercator stretches the north of a span more.
    const double middleY = (worldPoint({north, west}, 0).y() + worldPoint({south, west}, 0).y()) / 2;
    const double middleLatitude = coordinateAtWorldPoint({0, middleY}, 0).latitude;
    return MapRegion{{middleLatitude, (east + west) / 2}, latitudeSpan, longitudeSpan};
}

} // namespace ui::MapProjection
