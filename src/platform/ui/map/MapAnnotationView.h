#pragma once

#include "core/Image.h"
#include "map/MapAnnotation.h"

#include <QPointer>
#include <QWidget>

namespace ui {

class MapView;

// The view that marks one annotation on the map. Its picture stands with the
// middle of its bottom edge on the coordinate (moved by `centerOffset`); a tap
// on it selects the annotation, and a selected view that can show a callout
// shows the annotation's title above it.
class MapAnnotationView : public QWidget
{
    Q_OBJECT
public:
    explicit MapAnnotationView(const MapAnnotationPtr& annotation, const QString& reuseIdentifier = {},
                               QWidget* parent = nullptr);

    MapAnnotationPtr annotation() const { return m_annotation; }
    void setAnnotation(const MapAnnotationPtr& annotation);
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    Image image() const { return m_image; }
    // The picture, at its own size; the view takes that size.
    virtual void setImage(const Image& image);
    QPoint centerOffset() const { return m_centerOffset; }
    void setCenterOffset(const QPoint& offset) { m_centerOffset = offset; }

    bool canShowCallout() const { return m_canShowCallout; }
    void setCanShowCallout(bool can) { m_canShowCallout = can; }
    // The callout's right-hand button (a detail disclosure) is shown when set.
    bool hasRightCalloutAccessory() const { return m_rightAccessory; }
    void setRightCalloutAccessory(bool shown) { m_rightAccessory = shown; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

Q_SIGNALS:
    void tapped(MapAnnotationView* view);
    // The picture changed: the map puts the view back on its coordinate.
    void imageChanged(MapAnnotationView* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MapAnnotationPtr m_annotation;
    QString m_reuseIdentifier;
    Image m_image;
    QPoint m_centerOffset;
    bool m_canShowCallout = false;
    bool m_rightAccessory = false;
    bool m_selected = false;
    bool m_pressed = false;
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
                        QWidget* parent = nullptr);

    PinColor pinColor() const { return m_color; }
    void setPinColor(PinColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PinColor m_color = PinColor::Red;
};

} // namespace ui
