/*
 * Turns coordinate texts into numbers, builds the walking search and shows its answer on a map. A
 * caller gets the ends from coordinateOf, sends what walkingRequest returns, and hands the
 * response to draw, which adds the lines and moves the map; renderer gives the stroke for such a
 * line. No state is kept between calls.
 */
#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "map/MapView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// A coordinate as the server writes it ("31.203500", "-0.5"), read straight
// from its digits: QString::toFloat goes through the locale's number parser,
// which a map of fifty points pays a hundred times while it opens. The value
// is the same (both round the decimal correctly); any other text is left to
// toFloat.
std::optional<float> routePlainDecimal(const QString& text)
{
    // Bounds the stack buffer below; a longer text takes the toFloat path.
    constexpr qsizetype longest = 40;
    if (text.isEmpty() || text.size() > longest)
        return std::nullopt;
    char ascii[longest];
    int digitsBefore = 0, digitsAfter = 0;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            ++(point ? digitsAfter : digitsBefore);
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u'-' && i == 0))
            return std::nullopt;
        ascii[i] = static_cast<char>(c);
    }
    // A point needs digits on both sides, so "5.", ".5" and a lone "-" are left to toFloat.
    if (digitsBefore == 0 || (point && digitsAfter == 0))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
    // The parse must use up the whole text, and a value beyond a million either way also goes to
    // toFloat.
    if (error != std::errc() || end != ascii + text.size() || std::abs(value) > 1e6)
        return std::nullopt;
    return static_cast<float>(value);
}

float routeCoordinateValue(const QString& text)
{
    if (const auto value = routePlainDecimal(text))
        return *value;
    return text.toFloat();
}

} // namespace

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
    // No map, no route or no path leaves the map as it was.
    if (!map || !response.route || response.route->paths.isEmpty())
        return;
    const QList<ui::MapPolylinePtr> lines = ui::routeOverlays(response.route->paths.first());
    map->addOverlays(lines);
    // The whole walk in sight, with a margin.
    double south = 90, north = -90, west = 180, east = -180;
    // The bounds start inside out (south 90, north -90), so the first point sets all four and
    // later ones widen them.
    for (const ui::MapPolylinePtr& line : lines) {
        for (const platform::GeoCoordinate& point : line->points) {
            south = std::min(south, point.latitude);
            north = std::max(north, point.latitude);
            west = std::min(west, point.longitude);
            east = std::max(east, point.longitude);
        }
    }
    // Still inside out means the lines held no point, and there is nothing to centre on.
    if (south > north)
        return;
    ui::MapRegion region;
    region.center = {(south + north) / 2, (west + east) / 2};
    // The span grows by 40%, but never below 0.004 degrees: 0.01 becomes 0.014, while 0.002 would
    // give 0.0028 and is raised to 0.004. The floor keeps a very short walk from getting a region
    // of almost no size.
    region.latitudeDelta = std::max(0.004, (north - south) * 1.4);
    region.longitudeDelta = std::max(0.004, (east - west) * 1.4);
    map->setRegion(region, true);
}

ui::MapPolylineRenderer renderer(const ui::MapPolylinePtr& overlay)
{
    ui::MapPolylineRenderer stroke;
    stroke.lineWidth = 4;
    stroke.strokeColor = Qt::magenta;
    // Dashes mark connectors; a null overlay gets the solid stroke.
    if (overlay && overlay->connector)
        stroke.dashPattern = {5, 10};
    return stroke;
}

platform::GeoCoordinate coordinateOf(const QString& latitude, const QString& longitude)
{
    return {static_cast<double>(routeCoordinateValue(latitude)), static_cast<double>(routeCoordinateValue(longitude))};
}

} // namespace TRVShopRoute
