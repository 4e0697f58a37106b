#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "map/MapView.h"

#include <algorithm>

namespace TRVShopRoute {

platform::NavigationSearchRequest walkingRequest(const platform::GeoCoordinate& from,
                                                  const platform::GeoCoordinate& to)
{
    platform::NavigationSearchRequest request;
    request.searchType = platform::NavigationSearchRequest::Walking;
    request.origin = {static_cast<float>(from.latitude), static_cast<float>(from.longitude)};
    request.destination = {static_cast<float>(to.latitude), static_cast<float>(to.longitude)};
    return request;
}

void draw(ui::MapView* map, const platform::NavigationSearchResponse& response)
{
    if (!map || !response.route || response.route->paths.isEmpty())
        return;
    const QList<ui::MapPolylinePtr> lines = ui::routeOverlays(response.route->paths.first());
    map->addOverlays(lines);
    // The whole walk in sight, with a margin.
    double south = 90, north = -90, west = 180, east = -180;
    for (const ui::MapPolylinePtr& line : lines) {
        for (const platform::GeoCoordinate& point : line->points) {
            south = std::min(south, point.latitude);
            north = std::max(north, point.latitude);
            west = std::min(west, point.longitude);
            east = std::max(east, point.longitude);
        }
    }
    if (south > north)
        return;
    ui::MapRegion region;
    region.center = {(south + north) / 2, (west + east) / 2};
    region.latitudeDelta = std::max(0.004, (north - south) * 1.4);
    region.longitudeDelta = std::max(0.004, (east - west) * 1.4);
    map->setRegion(region, true);
}

ui::MapPolylineRenderer renderer(const ui::MapPolylinePtr& overlay)
{
    ui::MapPolylineRenderer stroke;
    stroke.lineWidth = 4;
    stroke.strokeColor = Qt::magenta;
    if (overlay && overlay->connector)
        stroke.dashPattern = {5, 10};
    return stroke;
}

platform::GeoCoordinate coordinateOf(const QString& latitude, const QString& longitude)
{
    return {static_cast<double>(latitude.toFloat()), static_cast<double>(longitude.toFloat())};
}

} // namespace TRVShopRoute
