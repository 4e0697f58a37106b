#pragma once

#include "core/Image.h"
#include "core/PaintedText.h"
#include "map/MapAnnotation.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

class QPainter;

namespace ui {

class MapView;

// What marks one annotation on the map. It is no widget: the map paints its
// views itself, in the order they lie, and finds the tapped one by position,
// so a map of many points makes, polishes and shows no widget for them. The
// picture stands with the middle of its bottom edge on the coordinate (moved
// by `centerOffset`); a tap inside its frame selects the annotation, and a
// selected view that can show a callout shows the annotation's title above it.
class MapAnnotationView : public QObject
{
    Q_OBJECT
public:
    explicit MapAnnotationView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier = {},
                               QObject* parent = nullptr);

    MapAnnotationPtr annotation() const { return m_annotation; }
    void setAnnotation(const MapAnnotationPtr& annotation);
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    Image image() const { return m_image; }
    // The picture, at its own size; the view takes that size.
    virtual void setImage(const Image& image);
    QPoint centerOffset() const { return m_centerOffset; }

    bool canShowCallout() const { return m_canShowCallout; }
    void setCanShowCallout(bool can) { m_canShowCallout = can; }
    // The callout's right-hand button (a detail disclosure) is shown when set.
    bool hasRightCalloutAccessory() const { return m_rightAccessory; }
    void setRightCalloutAccessory(bool shown) { m_rightAccessory = shown; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // The map the view lies on; null while it is kept for reuse or not yet added.
    MapView* mapView() const { return m_map; }
    // Where the view lies, in its map's coordinates; it takes taps anywhere inside.
    QRect frame() const { return m_frame; }
    QSize size() const { return m_frame.size(); }
    QRect rect() const { return QRect(QPoint(0, 0), m_frame.size()); }

    // Draws the view with its top-left corner at the painter's origin. The map
    // keeps the painter's state around each view.
    virtual void paint(QPainter& painter) const;
    // The whole view as one picture drawn at that pixel ratio, which the map
    // copies into place as it is; null (the default) when the view paints itself.
    virtual QImage picture(qreal pixelRatio) const;
    // The texts the view draws (a pin's number), laid out as it draws them, in
    // its own coordinates: the map notes them as drawn where the view lies.
    virtual QList<PaintedText> texts() const { return {}; }

protected:
    void resize(const QSize& size);
    // Asks the map to draw the view again.
    void update();

private:
    friend class MapView;
    void placeAt(MapView* map, const QPoint& topLeft);

    MapAnnotationPtr m_annotation;
    QString m_reuseIdentifier;
    Image m_image;
    QPoint m_centerOffset;
    QRect m_frame{0, 0, 16, 16};
    QPointer<MapView> m_map;
    bool m_canShowCallout = false;
    bool m_rightAccessory = false;
    bool m_selected = false;
};

// The map's own pin: a drawn needle-head in one colour until a picture is set.
class MapPinView : public MapAnnotationView
{
    Q_OBJECT
public:
    enum class PinColor { Red, Green, Purple };
    static constexpr int pinWidth = 22;
    static constexpr int pinHeight = 33;

    explicit MapPinView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier = {},
                        QObject* parent = nullptr);

    PinColor pinColor() const { return m_color; }
    void setPinColor(PinColor color);

    void paint(QPainter& painter) const override;

private:
    PinColor m_color = PinColor::Red;
};

} // namespace ui
