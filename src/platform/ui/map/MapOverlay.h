#pragma once

#include "location/GeoCoordinate.h"
#include "location/MapSearchTypes.h"

#include <QColor>
#include <QList>

#include <memory>

namespace ui {

// A line over the map through coordinates. `connector` marks the short dashed
// link that a route draws across a gap between two of its steps.
struct MapPolyline
{
    QList<platform::GeoCoordinate> points;
    bool connector = false;
};

using MapPolylinePtr = std::shared_ptr<MapPolyline>;

// How a polyline is stroked; a delegate that gives none leaves the line undrawn.
struct MapPolylineRenderer
{
    QColor strokeColor = QColor(0, 122, 255);
    qreal lineWidth = 4;
    // Dash and gap lengths in points; empty for a solid line.
    QList<qreal> dashPattern;
};

// A route's path as lines: one solid line per step and a two-point connector
// wherever a step does not start where the one before it ended.
QList<MapPolylinePtr> routeOverlays(const platform::RoutePath& path);

} // namespace ui
