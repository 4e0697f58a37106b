#include "testing/AnnotationTap.h"

#include "map/MapAnnotationView.h"
#include "map/MapView.h"
#include "testing/UserInput.h"

namespace ui::user {

bool tapAnnotation(MapAnnotationView* view, std::optional<QPoint> pos)
{
    MapView* map = view ? view->mapView() : nullptr;
    if (!map)
        return false;
    const QPoint at = view->frame().topLeft() + pos.value_or(view->rect().center());
    // Judged before the tap, which may close the map or move its markers.
    QWidget* top = map->window();
    const bool mapTakesIt = top->isVisible() && (top == map || top->childAt(map->mapTo(top, at)) == map);
    const bool markerTakesIt = map->annotationViewAt(at) == view;
    const bool reached = tap(map, at);
    return reached && mapTakesIt && markerTakesIt;
}

} // namespace ui::user
