#pragma once

#include <QPoint>

#include <optional>

namespace ui {
class MapAnnotationView;

namespace user {

// Taps the window where the marker lies on its map, at the middle of its frame
// or at `pos` in the marker's own coordinates. A marker is painted by its map
// and is no widget: the answer is whether the touch landed on the map itself
// (no alert, control or callout over that spot) and the map gives that spot to
// this marker (no other one lies over it there). A test checks it.
bool tapAnnotation(MapAnnotationView* view, std::optional<QPoint> pos = std::nullopt);

} // namespace user
} // namespace ui
