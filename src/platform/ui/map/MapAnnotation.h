#pragma once

#include "location/GeoCoordinate.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace ui {

// Something marked on the map at a coordinate: a point the screen adds, or the
// user's own position, which the map view adds while it shows it. Screens keep
// their annotations (shared with the map) and find them again by identity.
struct MapAnnotation
{
    platform::GeoCoordinate coordinate;
    QString title;
    QString subtitle;
    // What the screen wants back from a tap (an index, an id).
    QVariant userData;
    bool isUserLocation = false;
};

using MapAnnotationPtr = std::shared_ptr<MapAnnotation>;

inline MapAnnotationPtr makeAnnotation(const platform::GeoCoordinate& coordinate, const QString& title = {},
                                       const QString& subtitle = {})
{
    auto annotation = std::make_shared<MapAnnotation>();
    annotation->coordinate = coordinate;
    annotation->title = title;
    annotation->subtitle = subtitle;
    return annotation;
}

} // namespace ui
