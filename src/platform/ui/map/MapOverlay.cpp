/*
 * Turns a route's steps into the polylines a map draws, walking them in order and remembering
 * where the last drawn one ended; steps without points are skipped.
 */
#include "map/MapOverlay.h"

#include <optional>

namespace ui {

namespace {
platform::GeoCoordinate coordinate(const platform::SearchPoint& point)
{
    return {point.latitude, point.longitude};
}
} // namespace

QList<MapPolylinePtr> routeOverlays(const platform::RoutePath& path)
{
    QList<MapPolylinePtr> lines;
    std::optional<platform::GeoCoordinate> lastEnd;
    for (const auto& step : path.steps) {
        if (step.polyline.isEmpty())
            continue;
        const auto start = coordinate(step.polyline.first());
        // Steps A to B and C to D give three lines: A-B, connector B-C, C-D.
        if (lastEnd && !(*lastEnd == start))
            lines.append(std::make_shared<MapPolyline>(MapPolyline{{*lastEnd, start}, true}));
        auto line = std::make_shared<MapPolyline>();
        for (const auto& point : step.polyline)
            line->points.append(coordinate(point));
        lines.append(line);
        lastEnd = line->points.last();
    }
    return lines;
}

} // namespace ui
