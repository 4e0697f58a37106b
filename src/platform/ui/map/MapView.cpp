/*
 * Shows a pannable, zoomable map with markers, route lines, the user's position and a callout for
 * the selected marker. The camera is a centre and a zoom: programmatic moves pass through moveTo,
 * drags come straight from the mouse handler, and both end in applyCamera, which re-places the
 * markers and asks for a repaint. Markers are looked up by annotation in m_views, while m_stack
 * holds their drawing order, which hit testing walks backwards. The delegate supplies marker views
 * and line styles and hears of selections and camera changes; as it may call back into the map,
 * state is settled before it is told.
 */
#include "map/MapView.h"

#include "core/Animation.h"
#include "map/MapAnnotationView.h"
#include "map/MapCalloutBubble.h"
#include "map/MapControl.h"

#include "Kits.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

constexpr int DragThreshold = 4;

} // namespace

MapView::MapView(QWidget* parent)
    : QWidget(parent), m_groundNames(districtNames()), m_namePlacing(districtNamePlacing())
{
    setObjectName(QStringLiteral("mapView"));
    // Qt then skips clearing the widget before a paint, so the ground, painted first, has to cover
    // what was there.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The controls are made when first shown or asked for: most maps never show them.
QWidget* MapView::myLocationButton() const
{
    if (!m_myLocationButton) {
        auto* self = const_cast<MapView*>(this);
        m_myLocationButton = new MapControl(
            QStringLiteral("myLocationButton"), MapControl::paintTarget,
            [self] {
                if (self->m_userLocation)
                    self->moveTo(*self->m_userLocation, self->m_zoom, true);
            },
            self);
        // Merely asking for the button must not show it; setSettings decides that.
        m_myLocationButton->hide();
        self->layoutControls();
    }
    return m_myLocationButton;
}

QWidget* MapView::compassButton() const
{
    if (!m_compassButton) {
        auto* self = const_cast<MapView*>(this);
        m_compassButton = new MapControl(QStringLiteral("compassButton"), MapControl::paintCompass, {}, self);
        m_compassButton->hide();
        self->layoutControls();
    }
    return m_compassButton;
}

void MapView::setSettings(const Settings& settings)
{
    m_settings = settings;
    // With the setting off and no button yet, the getter is not called, since it would create one
    // just to hide it.
    if (settings.myLocationButton || m_myLocationButton)
        myLocationButton()->setVisible(settings.myLocationButton);
    if (settings.compassButton || m_compassButton)
        compassButton()->setVisible(settings.compassButton);
    layoutControls();
}

// Keeps the location button in the bottom right corner and the compass in the top right. It runs
// again on each resize, as both places depend on the view's size, and raises the buttons above
// sibling widgets such as the callout.
void MapView::layoutControls()
{
    if (m_myLocationButton) {
        m_myLocationButton->move(width() - MapControl::Size - MapControl::Margin,
                                 height() - MapControl::Size - MapControl::Margin);
        m_myLocationButton->raise();
    }
    if (m_compassButton) {
        m_compassButton->move(width() - MapControl::Size - MapControl::Margin, MapControl::Margin);
        m_compassButton->raise();
    }
}

MapView::~MapView()
{
    // The animation's callbacks capture this map, so it is stopped first. The source loses its
    // delegate before it is told to stop, so that stopping cannot call back into a map being
    // destroyed.
    Animation::cancel(m_animation);
    if (m_locationSource) {
        m_locationSource->setDelegate(nullptr);
        m_locationSource->setUpdating(false);
    }
}

void MapView::setCenterCoordinate(const platform::GeoCoordinate& center, bool animated)
{
    moveTo(center, m_zoom, animated);
}

void MapView::setZoomLevel(double zoom, bool animated)
{
    moveTo(m_center, zoom, animated);
}

void MapView::setCenter(const platform::GeoCoordinate& center, double zoom, bool animated)
{
    moveTo(center, zoom, animated);
}

MapRegion MapView::region() const
{
    return MapProjection::regionFor(m_center, m_zoom, size());
}

void MapView::setRegion(const MapRegion& region, bool animated)
{
    // The tighter span decides the zoom, so region() may afterwards report more than was asked for
    // in the other direction.
    moveTo(region.center, MapProjection::zoomFitting(region, size()), animated);
}

void MapView::showAnnotations(const QList<MapAnnotationPtr>& annotations, bool animated)
{
    QList<platform::GeoCoordinate> coordinates;
    for (const auto& annotation : annotations)
        if (annotation)
            coordinates.append(annotation->coordinate);
    // Without a non-null annotation the camera stays put. A lone pin gets the minimum span of
    // 0.005 degrees: on the equator, in a 400 by 400 view, that is a zoom of about 16.8.
    if (const auto fitting = MapProjection::regionFitting(coordinates))
        setRegion(*fitting, animated);
}

QPointF MapView::convertCoordinate(const platform::GeoCoordinate& coordinate) const
{
    return MapProjection::viewPoint(coordinate, m_center, m_zoom, size());
}

platform::GeoCoordinate MapView::convertPoint(const QPointF& point) const
{
    return MapProjection::coordinateAtViewPoint(point, m_center, m_zoom, size());
}

void MapView::moveTo(const platform::GeoCoordinate& center, double zoom, bool animated)
{
    zoom = MapProjection::clampZoom(zoom);
    // A new move replaces a glide under way and starts from wherever that one had brought the
    // camera.
    Animation::cancel(m_animation);
    m_animation = 0;
    if (!animated) {
        applyCamera(center, zoom);
        if (m_delegate)
            m_delegate->regionDidChange(this, false);
        return;
    }
    // Glide in the plane at the starting zoom, so that the path is straight on screen.
    const double fromZoom = m_zoom;
    // Both ends are taken at zoom 0 so that one plane serves the whole glide while the zoom
    // changes. Halfway from zoom 10 to 12 the camera is at the midpoint of the two and at zoom 11.
    const QPointF from = MapProjection::worldPoint(m_center, 0);
    const QPointF to = MapProjection::worldPoint(center, 0);
    m_animation = Animation::start(
        this, AnimationMs,
        [this, from, to, fromZoom, zoom](qreal t) {
            // The first step is where the map stands: nothing to move or place again.
            if (t <= 0)
                return;
            applyCamera(MapProjection::coordinateAtWorldPoint(from + (to - from) * t, 0),
                        fromZoom + (zoom - fromZoom) * t);
        },
        [this, center, zoom] {
            // Cleared before the delegate is told: it may start another move from there, whose
            // handle must not be overwritten. Applying the target itself ends the glide exactly on
            // it, free of interpolation rounding.
            m_animation = 0;
            applyCamera(center, zoom);
            if (m_delegate)
                m_delegate->regionDidChange(this, true);
        });
}

void MapView::applyCamera(const platform::GeoCoordinate& center, double zoom)
{
    // Longitude is wrapped into -180 to 180, so a drag past the edge to 190 becomes -170; latitude
    // stops at the edge of the plane instead.
    m_center = {std::clamp(center.latitude, -MapProjection::maxLatitude, MapProjection::maxLatitude),
                std::remainder(center.longitude, 360.0)};
    m_zoom = MapProjection::clampZoom(zoom);
    layoutAnnotationViews();
    update();
}

void MapView::addAnnotation(const MapAnnotationPtr& annotation)
{
    addAnnotations({annotation});
}

// Each new view is placed on its own coordinate; the views already there stay
// where they are, so adding many pins places each once.
void MapView::addAnnotations(const QList<MapAnnotationPtr>& annotations)
{
    bool added = false;
    const QPointF origin = worldOrigin();
    // The call stands left of the || so that it runs for each annotation; the other way round, the
    // first success would skip the rest.
    for (const auto& annotation : annotations)
        added = insertAnnotation(annotation, origin) || added;
    if (!added)
        return;
    update();
    placeCallout();
}

bool MapView::insertAnnotation(const MapAnnotationPtr& annotation, const QPointF& origin)
{
    // An annotation is known by its address, so adding the same object twice does nothing. The
    // shared pointer kept in m_annotations keeps that address valid as a key.
    if (!annotation || m_views.contains(annotation.get()))
        return false;
    m_annotations.append(annotation);
    MapAnnotationView* view = m_delegate ? m_delegate->viewForAnnotation(this, annotation) : nullptr;
    if (!view)
        view = new MapPinView(annotation);
    // A kept view the delegate took without asking the map for it leaves the
    // kept ones. (Walking an empty hash still visits every bucket: most maps
    // keep none, and this runs for every pin.)
    if (!m_reusable.isEmpty()) {
        // Left among the kept views, it could be handed out by a later dequeue while already
        // showing this annotation.
        for (auto it = m_reusable.begin(); it != m_reusable.end();) {
            if (it.value() == view)
                it = m_reusable.erase(it);
            else
                ++it;
        }
    }
    view->setAnnotation(annotation);
    view->setSelected(false);
    view->setParent(this);
    m_views.insert(annotation.get(), view);
    // The end of the stack is the top: a new marker is drawn over the earlier ones and is hit
    // first.
    m_stack.append(view);
    view->placeAt(this, view->frame().topLeft());
    placeAnnotationView(view, origin);
    return true;
}

void MapView::removeAnnotation(const MapAnnotationPtr& which)
{
    const MapAnnotationPtr annotation = which; // it may be the selected one, cleared on the way
    if (!annotation || !m_views.contains(annotation.get()))
        return;
    // Done while the view is still registered, so that the delegate can be given it in
    // didDeselectAnnotationView.
    if (m_selected == annotation)
        deselectAnnotation(annotation);
    QPointer<MapAnnotationView> view = m_views.take(annotation.get());
    m_annotations.removeAll(annotation);
    // The delegate may have removed this annotation during the deselection; take() then finds
    // nothing.
    if (!view)
        return;
    m_stack.removeAll(view);
    // The frame is marked for repaint before the view leaves the map, or its picture would stay on
    // screen.
    update(view->frame());
    view->placeAt(nullptr, view->frame().topLeft());
    view->setAnnotation(nullptr);
    // Only a view with an identifier can be asked for again, so the others go. deleteLater leaves
    // the object valid for callers still on the stack.
    if (view->reuseIdentifier().isEmpty())
        view->deleteLater();
    else
        m_reusable.insert(view->reuseIdentifier(), view);
}

void MapView::removeAnnotations(const QList<MapAnnotationPtr>& annotations)
{
    // The loop runs over a copy because the list passed in may be the map's own, which
    // removeAnnotation shortens.
    for (const auto& annotation : QList<MapAnnotationPtr>(annotations))
        removeAnnotation(annotation);
}

MapAnnotationView* MapView::viewForAnnotation(const MapAnnotationPtr& annotation) const
{
    return annotation ? m_views.value(annotation.get()).data() : nullptr;
}

MapAnnotationView* MapView::annotationViewAt(const QPoint& point) const
{
    // Walks from the top of the stack down, so where markers overlap the one drawn last gets the
    // press. The whole frame counts, not just its painted pixels.
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (*it && (*it)->frame().contains(point))
            return *it;
    return nullptr;
}

MapAnnotationView* MapView::dequeueReusableAnnotationView(const QString& identifier)
{
    if (m_reusable.isEmpty())
        return nullptr;
    // Each entry looked at leaves the hash: a live view is returned, and one destroyed in the
    // meantime is dropped while the search goes on.
    for (auto it = m_reusable.find(identifier); it != m_reusable.end() && it.key() == identifier;) {
        QPointer<MapAnnotationView> view = it.value();
        it = m_reusable.erase(it);
        if (view)
            return view;
    }
    return nullptr;
}

void MapView::selectAnnotation(const MapAnnotationPtr& annotation, bool animated)
{
    Q_UNUSED(animated);
    MapAnnotationView* view = viewForAnnotation(annotation);
    // An annotation not on the map, or one already selected, changes nothing and sends the
    // delegate no second call.
    if (!view || m_selected == annotation)
        return;
    // The old selection ends first, so the delegate hears of the deselection before the new
    // selection.
    if (m_selected)
        deselectAnnotation(m_selected);
    m_selected = annotation;
    view->setSelected(true);
    // The selected view lies over the others.
    if (m_stack.removeAll(view) > 0)
        m_stack.append(view);
    update(view->frame());
    placeCallout();
    if (m_delegate)
        m_delegate->didSelectAnnotationView(this, view);
}

void MapView::deselectAnnotation(const MapAnnotationPtr& which, bool animated)
{
    Q_UNUSED(animated);
    // A copy: callers pass the selected annotation itself, which is cleared below.
    const MapAnnotationPtr annotation = which;
    if (!annotation || m_selected != annotation)
        return;
    // Reset before the delegate is called, so a nested call for the same annotation returns at the
    // check above.
    m_selected.reset();
    if (m_callout)
        m_callout->hide();
    MapAnnotationView* view = viewForAnnotation(annotation);
    if (!view)
        return;
    view->setSelected(false);
    if (m_delegate)
        m_delegate->didDeselectAnnotationView(this, view);
}

void MapView::annotationViewTapped(MapAnnotationView* view)
{
    // A delegate that returns true has dealt with the tap itself, and the marker is not selected.
    if (m_delegate && m_delegate->didTapAnnotationView(this, view))
        return;
    if (view->annotation())
        selectAnnotation(view->annotation(), true);
}

void MapView::addOverlay(const MapPolylinePtr& overlay)
{
    // Compares pointers, not points: two separate lines with equal coordinates are both kept.
    if (overlay && !m_overlays.contains(overlay)) {
        m_overlays.append(overlay);
        update();
    }
}

void MapView::addOverlays(const QList<MapPolylinePtr>& overlays)
{
    for (const auto& overlay : overlays)
        addOverlay(overlay);
}

void MapView::removeOverlay(const MapPolylinePtr& overlay)
{
    if (m_overlays.removeAll(overlay) > 0)
        update();
}

void MapView::removeOverlays(const QList<MapPolylinePtr>& overlays)
{
    for (const auto& overlay : QList<MapPolylinePtr>(overlays))
        removeOverlay(overlay);
}

void MapView::setShowsUserLocation(bool shows)
{
    if (m_showsUserLocation == shows)
        return;
    m_showsUserLocation = shows;
    // The source is kept when switched off: a delegate may switch it off from
    // inside the source's own call, so it must outlive that call.
    if (shows && !m_locationSource) {
        m_locationSource = platform::Kits::location().createSource();
        // The delegate is set before updating starts, so that a position reported at once is not
        // lost.
        m_locationSource->setDelegate(this);
    }
    if (m_locationSource)
        m_locationSource->setUpdating(shows);
    if (!shows)
        m_userLocation.reset();
    update();
}

void MapView::setUserTrackingMode(UserTrackingMode mode, bool animated)
{
    m_tracking = mode;
    // With no position yet, only the mode is stored, and locationUpdated makes the first move.
    if (mode == UserTrackingMode::Follow && m_userLocation)
        moveTo(*m_userLocation, m_zoom, animated);
}

void MapView::locationUpdated(platform::LocationSource*, const platform::GeoCoordinate& location)
{
    // The source outlives being switched off, so a late report may still arrive and must not bring
    // the position back.
    if (!m_showsUserLocation)
        return;
    m_userLocation = location;
    update();
    QPointer<MapView> alive(this);
    if (m_delegate)
        m_delegate->didUpdateUserLocation(this, location);
    // The delegate may have destroyed the map or changed the mode in the call above, so both are
    // checked only now.
    if (alive && m_tracking == UserTrackingMode::Follow)
        moveTo(location, m_zoom, true);
}

void MapView::locatingFailed(platform::LocationSource*, const platform::Error& error)
{
    if (m_showsUserLocation && m_delegate)
        m_delegate->didFailToLocateUser(this, error);
}

void MapView::setGroundNames(const QList<GroundName>& names)
{
    m_groundNames = names;
    // The placing is worked out from this very list, so the two are replaced together.
    m_namePlacing = namePlacing(names);
    update();
}

void MapView::layoutAnnotationViews()
{
    // Computed once for all markers, since it is the same for each at a given camera and size.
    const QPointF origin = worldOrigin();
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
        placeAnnotationView(it.value(), origin);
    placeCallout();
}

// The world point (at the map's zoom) of the map's top-left corner: a view
// point is a coordinate's world point less this.
QPointF MapView::worldOrigin() const
{
    // With the centre at world point (1000, 1000), a 400 by 300 view has its origin at (800, 850).
    return MapProjection::worldPoint(m_center, m_zoom) - QPointF(width() / 2.0, height() / 2.0);
}

// Moves a view onto its coordinate. The callers repaint: a camera move or a
// batch of new pins repaints the whole map once.
void MapView::placeAnnotationView(MapAnnotationView* view)
{
    placeAnnotationView(view, worldOrigin());
}

void MapView::placeAnnotationView(MapAnnotationView* view, const QPointF& origin)
{
    if (!view || !view->annotation())
        return;
    const QPointF at = MapProjection::worldPoint(view->annotation()->coordinate, m_zoom) - origin;
    const QSize size = view->size();
    // The bottom middle of the view sits on the coordinate, then centerOffset shifts it. A 30 by
    // 40 marker for the point (100, 200) starts at (85, 160) when the offset is zero.
    view->placeAt(this, QPoint(qRound(at.x() - size.width() / 2.0) + view->centerOffset().x(),
                               qRound(at.y() - size.height()) + view->centerOffset().y()));
}

void MapView::annotationViewChanged(MapAnnotationView* view)
{
    // Marks the frame both before and after the move, so that the old place is cleared and the new
    // one drawn.
    update(view->frame());
    placeAnnotationView(view);
    update(view->frame());
    placeCallout();
}

void MapView::placeCallout()
{
    MapAnnotationView* view = viewForAnnotation(m_selected);
    // With nothing selected the view is null, which ends the test before m_selected is
    // dereferenced.
    if (!view || !view->canShowCallout() || m_selected->title.isEmpty()) {
        if (m_callout)
            m_callout->hide();
        return;
    }
    // Made when a marker first shows one: a map nobody selects on has none.
    if (!m_callout) {
        m_callout = new MapCalloutBubble(this);
        connect(m_callout, &MapCalloutBubble::accessoryTapped, this, [this] {
            // Looks up the selection at the time of the tap, because one bubble serves whichever
            // marker is selected.
            MapAnnotationView* view = viewForAnnotation(m_selected);
            if (view && m_delegate)
                m_delegate->calloutAccessoryControlTapped(this, view);
        });
    }
    // The texts are set before the bubble's size is read. It is centred over the marker: a bubble
    // 90 wide over a frame at x 100, 30 wide, goes to x 70, and it overlaps the frame's top by 2.
    m_callout->setTexts(m_selected->title, m_selected->subtitle, view->hasRightCalloutAccessory());
    const QRect frame = view->frame();
    m_callout->move(frame.x() + (frame.width() - m_callout->width()) / 2,
                    frame.y() - m_callout->height() + 2);
    m_callout->raise();
    m_callout->show();
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The centre coordinate stays in the middle, so a new size shifts the view point of each
    // marker although the camera has not moved.
    layoutAnnotationViews();
    layoutControls();
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Later layers cover earlier ones: ground, lines, names, the user's dot, then markers. Only
    // the markers are limited to the dirty rectangle here.
    paintGround(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    paintOverlays(painter);
    paintNames(painter);
    paintUserLocation(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintAnnotationViews(painter, event->rect());
}

void MapView::paintAnnotationViews(QPainter& painter, const QRect& dirty) const
{
    const qreal ratio = devicePixelRatioF();
    // Every shown view's texts, not only the dirty part's: the map's noted
    // texts start again at each paint, and the rest still show.
    const bool noting = notesDrawnTexts();
    for (const auto& view : m_stack) {
        if (!view)
            continue;
        if (noting && view->frame().intersects(rect())) {
            for (const PaintedText& text : view->texts())
                noteDrawnText(this, text, view->frame().topLeft());
        }
        if (!view->frame().intersects(dirty))
            continue;
        // A view that is one picture is copied into place: no painter state to keep around it.
        if (const QImage picture = view->picture(ratio); !picture.isNull()) {
            painter.drawImage(view->frame().topLeft(), picture);
            continue;
        }
        painter.save();
        painter.translate(view->frame().topLeft());
        view->paint(painter);
        painter.restore();
    }
}

void MapView::paintOverlays(QPainter& painter)
{
    // The delegate is called inside the loop and may add or remove lines, so the loop walks a
    // copy.
    for (const auto& overlay : QList<MapPolylinePtr>(m_overlays)) {
        if (overlay->points.size() < 2 || !m_delegate)
            continue;
        const auto renderer = m_delegate->rendererForOverlay(this, overlay);
        if (!renderer)
            continue;
        QPainterPath path(convertCoordinate(overlay->points.first()));
        for (qsizetype i = 1; i < overlay->points.size(); ++i)
            path.lineTo(convertCoordinate(overlay->points.at(i)));
        QPen pen(renderer->strokeColor, renderer->lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (!renderer->dashPattern.isEmpty() && renderer->lineWidth > 0) {
            // Qt counts dashes in line widths, the phone in points.
            QList<qreal> pattern;
            for (qreal length : renderer->dashPattern)
                pattern.append(length / renderer->lineWidth);
            // Qt expects pairs of dash and gap, so an odd list repeats its last length: one entry
            // of 2 becomes 2, 2.
            if (pattern.size() % 2)
                pattern.append(pattern.last());
            // Round caps would lengthen each dash by half the line width at both ends and eat into
            // the gaps.
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

void MapView::paintUserLocation(QPainter& painter) const
{
    if (!m_showsUserLocation || !m_userLocation)
        return;
    const QPointF at = convertCoordinate(*m_userLocation);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        QColor(UserLocationColor.red(), UserLocationColor.green(), UserLocationColor.blue(), 40));
    // Drawn from the largest disc to the smallest: a faint halo, a white rim, the solid dot. The
    // radii are in view points, so the dot keeps its size at every zoom.
    painter.drawEllipse(at, 20, 20);
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 9, 9);
    painter.setBrush(UserLocationColor);
    painter.drawEllipse(at, 6.5, 6.5);
}

// A press on a marker is the marker's: it becomes a tap when let go inside it,
// and it never drags the map.
void MapView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_dragging = false;
    // A press sets either m_pressedView or m_pressAt, not both; the move and release handlers tell
    // marker from ground by that.
    m_pressedView = annotationViewAt(event->position().toPoint());
    if (m_pressedView)
        m_pressAt.reset();
    else
        m_pressAt = event->position();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressAt)
        return;
    const QPointF delta = event->position() - *m_pressAt;
    // Until the threshold is reached m_pressAt stays at the press, so small moves add up. The
    // distance is |dx| + |dy|: 2 and 2 already start a drag. Once dragging, each move counts.
    if (!m_dragging && delta.manhattanLength() < DragThreshold)
        return;
    m_dragging = true;
    // A drag ends following, or the next position would pull the map back, and it stops a glide
    // that would compete for the camera.
    m_tracking = UserTrackingMode::None;
    Animation::cancel(m_animation);
    m_animation = 0;
    // The ground follows the pointer: dragging 10 to the right centres what was 10 left of the
    // middle. The next delta is then measured from the current position.
    applyCamera(convertPoint(QPointF(width() / 2.0, height() / 2.0) - delta), m_zoom);
    m_pressAt = event->position();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The pressed view is forgotten before the tap is handled, and counts only if it still exists,
    // is still on this map and lies under the pointer.
    if (const QPointer<MapAnnotationView> view = std::exchange(m_pressedView, nullptr)) {
        if (view->mapView() == this && view->frame().contains(event->position().toPoint()))
            annotationViewTapped(view);
        return;
    }
    if (!m_pressAt)
        return;
    m_pressAt.reset();
    // The delegate is told once, at the end of a drag, rather than on each move.
    if (std::exchange(m_dragging, false)) {
        if (m_delegate)
            m_delegate->regionDidChange(this, false);
        return;
    }
    // A tap on the ground lets go of the selected marker.
    if (m_selected)
        deselectAnnotation(m_selected, true);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second quick tap on a marker is one more tap on it.
    if (annotationViewAt(event->position().toPoint())) {
        // Handled as a press, so the release that follows completes the second tap.
        mousePressEvent(event);
        return;
    }
    event->accept();
    // Centres the clicked point one level closer; moveTo holds the result to the maximum zoom.
    moveTo(convertPoint(event->position()), m_zoom + 1, true);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // Qt reports 120 for one notch of a usual wheel, which changes the zoom by half a level; finer
    // devices send less, so 60 gives a quarter. The centre stays, wherever the pointer is.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        moveTo(m_center, m_zoom + steps / 2, false);
}

} // namespace ui
