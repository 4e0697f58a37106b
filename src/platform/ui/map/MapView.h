#pragma once

#include "core/Delegate.h"
#include "location/LocationSource.h"
#include "map/MapAnnotation.h"
#include "map/MapOverlay.h"
#include "map/MapProjection.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace platform {
struct GazetteerPlace;
}

namespace ui {

class MapAnnotationView;
class MapCalloutBubble;
class MapView;

// Told about what happens on a map view; every method is optional.
class MapViewDelegate
{
public:
    virtual ~MapViewDelegate() = default;
    // The view that marks an annotation; nullptr lets the map use its own pin.
    virtual MapAnnotationView* viewForAnnotation(MapView* map, const MapAnnotationPtr& annotation)
    {
        Q_UNUSED(map);
        Q_UNUSED(annotation);
        return nullptr;
    }
    // A tap on a marker; answering true takes the tap, and the map selects nothing itself.
    virtual bool didTapAnnotationView(MapView* map, MapAnnotationView* view)
    {
        Q_UNUSED(map);
        Q_UNUSED(view);
        return false;
    }
    virtual void didSelectAnnotationView(MapView* map, MapAnnotationView* view)
    {
        Q_UNUSED(map);
        Q_UNUSED(view);
    }
    virtual void didDeselectAnnotationView(MapView* map, MapAnnotationView* view)
    {
        Q_UNUSED(map);
        Q_UNUSED(view);
    }
    // A tap on the detail-disclosure mark of a marker's callout.
    virtual void calloutAccessoryControlTapped(MapView* map, MapAnnotationView* view)
    {
        Q_UNUSED(map);
        Q_UNUSED(view);
    }
    virtual void regionDidChange(MapView* map, bool animated)
    {
        Q_UNUSED(map);
        Q_UNUSED(animated);
    }
    virtual void didUpdateUserLocation(MapView* map, const platform::GeoCoordinate& location)
    {
        Q_UNUSED(map);
        Q_UNUSED(location);
    }
    virtual void didFailToLocateUser(MapView* map, const platform::Error& error)
    {
        Q_UNUSED(map);
        Q_UNUSED(error);
    }
    // How to stroke a line; none leaves it undrawn.
    virtual std::optional<MapPolylineRenderer> rendererForOverlay(MapView* map, const MapPolylinePtr& overlay)
    {
        Q_UNUSED(map);
        Q_UNUSED(overlay);
        return std::nullopt;
    }
};

// The map: a Web-Mercator canvas at a centre and a zoom level. There are no
// tiles on this machine; the ground is plain, with streets drawn as a grid and
// the names of the map-search kit's districts at their places. Lines are drawn
// over the ground; the user's position, from the location kit, is a dot while
// the map shows it. Annotations are marked by views that the map paints over
// all that, in the order they lie (the selected one on top); a tap goes to the
// topmost view whose frame holds it.
class MapView : public QWidget, private platform::LocationSourceDelegate
{
    Q_OBJECT
public:
    enum class UserTrackingMode { None, Follow };
    static constexpr int AnimationMs = 300;

    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    void setDelegate(MapViewDelegate* delegate) { m_delegate = delegate; }
    MapViewDelegate* delegate() const { return m_delegate.get(); }

    // Where the map looks. Animated moves take AnimationMs on the scheduler;
    // the delegate hears regionDidChange when a move ends.
    platform::GeoCoordinate centerCoordinate() const { return m_center; }
    void setCenterCoordinate(const platform::GeoCoordinate& center, bool animated = false);
    double zoomLevel() const { return m_zoom; }
    void setZoomLevel(double zoom, bool animated = false);
    void setCenter(const platform::GeoCoordinate& center, double zoom, bool animated = false);
    MapRegion region() const;
    void setRegion(const MapRegion& region, bool animated = false);
    // Moves so that every one of these annotations is on the map.
    void showAnnotations(const QList<MapAnnotationPtr>& annotations, bool animated = false);

    QPointF convertCoordinate(const platform::GeoCoordinate& coordinate) const;
    platform::GeoCoordinate convertPoint(const QPointF& point) const;

    // Annotations, in the order added.
    QList<MapAnnotationPtr> annotations() const { return m_annotations; }
    void addAnnotation(const MapAnnotationPtr& annotation);
    void addAnnotations(const QList<MapAnnotationPtr>& annotations);
    void removeAnnotation(const MapAnnotationPtr& annotation);
    void removeAnnotations(const QList<MapAnnotationPtr>& annotations);
    MapAnnotationView* viewForAnnotation(const MapAnnotationPtr& annotation) const;
    // The view a tap at `point` (in the map's coordinates) goes to: the topmost
    // whose frame holds it; nullptr beside every one.
    MapAnnotationView* annotationViewAt(const QPoint& point) const;
    // A view of an annotation that was removed, kept under that identifier; nullptr when none.
    MapAnnotationView* dequeueReusableAnnotationView(const QString& identifier);

    void selectAnnotation(const MapAnnotationPtr& annotation, bool animated = false);
    void deselectAnnotation(const MapAnnotationPtr& annotation, bool animated = false);
    MapAnnotationPtr selectedAnnotation() const { return m_selected; }

    QList<MapPolylinePtr> overlays() const { return m_overlays; }
    void addOverlay(const MapPolylinePtr& overlay);
    void addOverlays(const QList<MapPolylinePtr>& overlays);
    void removeOverlay(const MapPolylinePtr& overlay);
    void removeOverlays(const QList<MapPolylinePtr>& overlays);

    // The user's position: while shown, fixes come from a source of the location kit.
    bool showsUserLocation() const { return m_showsUserLocation; }
    void setShowsUserLocation(bool shows);
    std::optional<platform::GeoCoordinate> userLocation() const { return m_userLocation; }
    UserTrackingMode userTrackingMode() const { return m_tracking; }
    // Follow: each fix moves the centre to the user (a drag ends following).
    void setUserTrackingMode(UserTrackingMode mode, bool animated = false);

    // The map's own controls. The my-location button moves the map to the
    // user's position; the compass shows north (always up: this map does not
    // turn, so rotation gestures have nothing to switch but the setting).
    struct Settings
    {
        bool compassButton = false;
        bool myLocationButton = false;
        bool rotateGestures = true;
    };
    Settings settings() const { return m_settings; }
    void setSettings(const Settings& settings);
    QWidget* myLocationButton() const;
    QWidget* compassButton() const;

    // Names drawn on the ground (the map-search kit's districts by default).
    struct GroundName
    {
        QString name; // as the map service there writes it
        platform::GeoCoordinate coordinate;
        bool isCity = false;
        int place = -1; // the map-search kit's gazetteer place, written in the map's script
        // The place's names in each script, as the gazetteer writes them: a map written in
        // another script than the place's own names it without the whole gazetteer read.
        QString simplified;
        QString traditional;
        QString english;
    };
    void setGroundNames(const QList<GroundName>& names);
    // Where names stand on the plane at zoom 0 (placed at any zoom by a product), and each
    // level's names by their height there: a camera visits the names of its own rows, not
    // the thousands of the gazetteer, whose reading from memory cost more than drawing.
    struct NamePlacing
    {
        QList<QPointF> points;
        std::vector<int> byHeight[2]; // districts, cities: indices of names, lowest y first
        QHash<int, int> byPlace[2];   // a gazetteer place's first name of each level
    };
    QList<GroundName> groundNames() const { return m_groundNames; }
    // The script the ground's places are written in: the screen's. Local writes each
    // as the map service there does (traditional in Hong Kong, Macau and Taiwan).
    enum class NameScript { Local, Simplified, Traditional, English };
    void setNameScript(NameScript script);
    NameScript nameScript() const { return m_nameScript; }
    // The names the ground shows at the current camera, as drawn, none over
    // another. The place the user stands in is named while the user's position
    // is in view (under the dot when its own name stands out of view); where
    // none of its names lies in view, a named map still names the district
    // (zoomed out, the city) the middle of the view lies in.
    QStringList namesShown() const;
    // The frame of each of them, in the map's coordinates.
    QList<QRectF> nameFramesShown() const;

    // How many pictures of streets the maps of this process have drawn: one
    // per size and zoom, which every camera at that zoom shows shifted.
    static quint64 streetPicturesDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void locationUpdated(platform::LocationSource* source, const platform::GeoCoordinate& location) override;
    void locatingFailed(platform::LocationSource* source, const platform::Error& error) override;

    void moveTo(const platform::GeoCoordinate& center, double zoom, bool animated);
    void applyCamera(const platform::GeoCoordinate& center, double zoom);
    bool insertAnnotation(const MapAnnotationPtr& annotation, const QPointF& origin);
    void layoutAnnotationViews();
    void placeAnnotationView(MapAnnotationView* view);
    void placeAnnotationView(MapAnnotationView* view, const QPointF& origin);
    QPointF worldOrigin() const;
    friend class MapAnnotationView;
    // A view changed its size or offset: it stands on its coordinate again.
    void annotationViewChanged(MapAnnotationView* view);
    void paintAnnotationViews(QPainter& painter, const QRect& dirty) const;
    void layoutControls();
    void placeCallout();
    void annotationViewTapped(MapAnnotationView* view);
    // The ground and its names (MapGround.cpp).
    static const QList<GroundName>& districtNames();
    static std::shared_ptr<const NamePlacing> districtNamePlacing();
    static std::shared_ptr<const NamePlacing> namePlacing(const QList<GroundName>& names);
    struct ShownName
    {
        QString name;
        QPointF at;    // the middle of the name, in the map's coordinates
        QRectF frame;  // where its text lies
    };
    QList<ShownName> shownNames() const;
    QString textOf(const GroundName& name) const;
    QString textOf(const platform::GazetteerPlace& place) const;
    // The gazetteer place the user stands in, at the level the zoom names; -1 for none.
    int userPlace(bool cities) const;
    void paintGround(QPainter& painter) const;
    void paintNames(QPainter& painter) const;
    void paintOverlays(QPainter& painter);
    void paintUserLocation(QPainter& painter) const;

    Delegate<MapViewDelegate> m_delegate;
    platform::GeoCoordinate m_center{31.2304, 121.4737};
    double m_zoom = 12;
    quint64 m_animation = 0;

    QList<MapAnnotationPtr> m_annotations;
    QHash<const MapAnnotation*, QPointer<MapAnnotationView>> m_views;
    QMultiHash<QString, QPointer<MapAnnotationView>> m_reusable;
    // The views on the map from the bottom up: painted in this order, hit from the top.
    QList<QPointer<MapAnnotationView>> m_stack;
    QPointer<MapAnnotationView> m_pressedView;
    MapAnnotationPtr m_selected;
    MapCalloutBubble* m_callout = nullptr;

    QList<MapPolylinePtr> m_overlays;

    bool m_showsUserLocation = false;
    std::unique_ptr<platform::LocationSource> m_locationSource;
    std::optional<platform::GeoCoordinate> m_userLocation;
    UserTrackingMode m_tracking = UserTrackingMode::None;

    QList<GroundName> m_groundNames;
    std::shared_ptr<const NamePlacing> m_namePlacing;
    // The place the middle of the view lies in, kept for the camera it was looked up for.
    struct PlaceInView
    {
        QPointF worldAtZero;
        bool city = false;
        QString name;
    };
    mutable std::optional<PlaceInView> m_placeInView;
    // The place the user stands in, kept for the position and level it was looked up for.
    struct UserPlace
    {
        platform::GeoCoordinate at;
        bool city = false;
        int place = -1;
    };
    mutable std::optional<UserPlace> m_userPlace;
    NameScript m_nameScript = NameScript::Local;
    Settings m_settings;
    mutable QWidget* m_myLocationButton = nullptr;
    mutable QWidget* m_compassButton = nullptr;

    std::optional<QPointF> m_pressAt;
    bool m_dragging = false;
};

} // namespace ui
