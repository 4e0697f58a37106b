#pragma once

#include "map/MapAnnotationView.h"

namespace ui {
class Image;
class Label;
class MapView;
} // namespace ui

// A map pin with a number written on its head (the service-point maps number their pins).
class TRVPinAnnotationView : public ui::MapPinView
{
    Q_OBJECT
public:
    TRVPinAnnotationView(const ui::MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                         QWidget* parent = nullptr);

    // The pin for `annotation` on `map`: one the map keeps for reuse under
    // `reuseIdentifier`, or a new one; showing `image`, with a callout whose
    // accessory is on its right.
    static TRVPinAnnotationView* withCallout(ui::MapView* map, const ui::MapAnnotationPtr& annotation,
                                             const QString& reuseIdentifier, const ui::Image& image);

    void setImage(const ui::Image& image) override;
    int index() const { return m_index; }
    void setIndex(int index);
    ui::Label* numLabel();

private:
    ui::Label* m_numLabel = nullptr;
    int m_index = 0;
};
