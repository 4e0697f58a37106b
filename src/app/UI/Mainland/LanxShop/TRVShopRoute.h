#pragma once

#include "location/GeoCoordinate.h"
#include "location/MapSearchTypes.h"

#include "map/MapOverlay.h"

#include <QList>
#include <QString>

namespace ui {
class MapView;
}

// The walking route the service-point maps draw: asked from the user's fix to
// the point in single precision, drawn as magenta lines 4 wide, dashed 5, 10
// across the gaps between steps.
namespace TRVShopRoute {

platform::NavigationSearchRequest walkingRequest(const platform::GeoCoordinate& from,
                                                  const platform::GeoCoordinate& to);
// The first path of the answer on the map, brought into sight; an answer
// without a path draws nothing.
void draw(ui::MapView* map, const platform::NavigationSearchResponse& response);
ui::MapPolylineRenderer renderer(const ui::MapPolylinePtr& overlay);
// A point's coordinate from its texts (an empty or unreadable text is 0 on its axis).
platform::GeoCoordinate coordinateOf(const QString& latitude, const QString& longitude);

} // namespace TRVShopRoute
