#pragma once

#include "location/GeoCoordinate.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace ui {

// A part of the map: a centre and the degrees it spans north to south and west to east.
struct MapRegion
{
    platform::GeoCoordinate center;
    double latitudeDelta = 0;
    double longitudeDelta = 0;
};

// The Web-Mercator plane of the map view: at zoom level z the whole world is a
// square of 256 * 2^z points, west at x 0, the north edge (85.05 degrees) at y 0.
namespace MapProjection {

inline constexpr double tileSize = 256;
inline constexpr double minZoom = 3;
inline constexpr double maxZoom = 20;
inline constexpr double maxLatitude = 85.05112878;

double clampZoom(double zoom);
double worldSize(double zoom);

QPointF worldPoint(const platform::GeoCoordinate& coordinate, double zoom);
platform::GeoCoordinate coordinateAtWorldPoint(const QPointF& point, double zoom);

// Between a view of `viewSize` showing `center` in its middle and the globe.
QPointF viewPoint(const platform::GeoCoordinate& coordinate, const platform::GeoCoordinate& center,
                  double zoom, const QSizeF& viewSize);
platform::GeoCoordinate coordinateAtViewPoint(const QPointF& point, const platform::GeoCoordinate& center,
                                              double zoom, const QSizeF& viewSize);

// The region a view of that size shows, and the zoom at which a region just
// fits into it (the tighter of its two spans decides, within the zoom limits).
MapRegion regionFor(const platform::GeoCoordinate& center, double zoom, const QSizeF& viewSize);
double zoomFitting(const MapRegion& region, const QSizeF& viewSize);

// The smallest region holding every coordinate, widened by `margin` of its
// spans on each side and never narrower than `minimumSpan` degrees; none for no coordinates.
std::optional<MapRegion> regionFitting(const QList<platform::GeoCoordinate>& coordinates,
                                       double margin = 0.1, double minimumSpan = 0.005);

} // namespace MapProjection
} // namespace ui
