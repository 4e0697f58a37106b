#include "map/MapView.h"

#include "core/Animation.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "location/LocalPlaceTable.h"
#include "map/MapAnnotationView.h"
#include "map/MapCalloutBubble.h"

#include "Kits.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <functional>
#include <utility>

namespace ui {

namespace {

constexpr int DragThreshold = 4;
const QColor GroundColor(242, 239, 233);
const QColor StreetColor(255, 255, 255);
const QColor StreetEdgeColor(222, 217, 207);
const QColor NameColor(110, 100, 90);
const QColor UserDotColor(0, 122, 255);

constexpr int ControlSize = 40;
constexpr int ControlMargin = 10;

// A round control on the map, drawn by a function, that reports taps.
class MapControl : public QWidget
{
public:
    MapControl(const QString& name, std::function<void(QPainter&, const QRectF&)> glyph,
               std::function<void()> tapped, QWidget* parent)
        : QWidget(parent), m_glyph(std::move(glyph)), m_tapped(std::move(tapped))
    {
        setObjectName(name);
        resize(ControlSize, ControlSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 0, 0, 50), 1));
        painter.setBrush(QColor(255, 255, 255, 235));
        const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.drawEllipse(circle);
        m_glyph(painter, circle);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (rect().contains(event->position().toPoint()) && m_tapped)
            m_tapped();
    }

private:
    std::function<void(QPainter&, const QRectF&)> m_glyph;
    std::function<void()> m_tapped;
};

void paintTarget(QPainter& painter, const QRectF& circle)
{
    const QPointF c = circle.center();
    painter.setPen(QPen(UserDotColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, 8, 8);
    painter.drawLine(c - QPointF(0, 13), c - QPointF(0, 8));
    painter.drawLine(c + QPointF(0, 8), c + QPointF(0, 13));
    painter.drawLine(c - QPointF(13, 0), c - QPointF(8, 0));
    painter.drawLine(c + QPointF(8, 0), c + QPointF(13, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(UserDotColor);
    painter.drawEllipse(c, 3, 3);
}

void paintCompass(QPainter& painter, const QRectF& circle)
{
    const QPointF c = circle.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(222, 48, 42));
    painter.drawPolygon(QPolygonF({c + QPointF(0, -14), c + QPointF(5, 0), c + QPointF(-5, 0)}));
    painter.setBrush(QColor(150, 150, 150));
    painter.drawPolygon(QPolygonF({c + QPointF(0, 14), c + QPointF(5, 0), c + QPointF(-5, 0)}));
}

QList<MapView::GroundName> readDistrictNames()
{
    QList<MapView::GroundName> names;
    QSet<QString> cities;
    for (const auto& place : platform::LocalPlaceTable::places()) {
        names.append({place.district, {place.latitude, place.longitude}, false});
        // A city's first district is its centre: the city's name stands there when zoomed out.
        if (!cities.contains(place.city)) {
            cities.insert(place.city);
            names.append({place.city, {place.latitude, place.longitude}, true});
        }
    }
    return names;
}
// The names every map starts with: read from the place table once.
const QList<MapView::GroundName>& districtNames()
{
    static const QList<MapView::GroundName> names = readDistrictNames();
    return names;
}

// The streets of a zoom: a grid fixed to the plane, a main road every block of
// `spacing` points and a side street every quarter block. They repeat from one
// block to the next, so one picture a block larger than the map each way serves
// every camera at that zoom: the map shows it shifted by where its top-left
// corner falls within a block.
double streetSpacing(double zoom)
{
    return 160 * std::pow(2.0, zoom - std::floor(zoom));
}

double positiveRemainder(double value, double period)
{
    const double rest = std::fmod(value, period);
    return rest < 0 ? rest + period : rest;
}

// A picture of the streets: of a map's size, or with no size, of one block.
struct StreetsKey
{
    QSize size;
    qreal pixelRatio = 1;
    double spacing = 0;
    bool operator==(const StreetsKey&) const = default;
};

// Rows of a street picture that are alike, from `first` on for `count` rows,
// each kept as a picture one row tall. Most rows of the ground cross no street
// running sideways and look alike, so the ground is laid from a few rows that
// stay in the processor's cache instead of copied from a picture of the whole
// map, which would be read from memory at every paint.
struct StreetRows
{
    int first = 0;
    int count = 0;
    QPixmap row; // one row to repeat down the run, or each of its rows
};

// A picture of streets, as its alike rows (at one pixel a point), or whole.
struct Streets
{
    QPixmap picture;
    QList<StreetRows> rows;
};

// The street pictures drawn last, for every map: a map opened anew, moved or
// repainted under a moving pin draws no streets while its size and zoom stay.
class StreetsCache
{
public:
    static StreetsCache& shared()
    {
        static StreetsCache cache;
        return cache;
    }
    const Streets& streets(const StreetsKey& key)
    {
        for (qsizetype i = 0; i < m_pictures.size(); ++i) {
            if (m_pictures.at(i).first == key) {
                m_pictures.move(i, 0);
                return m_pictures.first().second;
            }
        }
        const double spacing = key.spacing;
        // A map's picture reaches a block and a pixel beyond the map, to be moved within it.
        const QSizeF area = key.size.isEmpty() ? QSizeF(spacing, spacing)
                                               : QSizeF(key.size.width() + spacing + 1, key.size.height() + spacing + 1);
        Streets streets;
        if (key.pixelRatio == 1) {
            QImage picture(area.toSize(), QImage::Format_RGB32);
            {
                QPainter painter(&picture);
                paint(painter, area, spacing, key.pixelRatio);
            }
            streets.rows = alikeRows(picture);
        } else {
            streets.picture = QPixmap((area * key.pixelRatio).toSize());
            streets.picture.setDevicePixelRatio(key.pixelRatio);
            QPainter painter(&streets.picture);
            paint(painter, area, spacing, key.pixelRatio);
        }
        ++m_drawn;
        m_pictures.prepend({key, std::move(streets)});
        if (m_pictures.size() > Kept)
            m_pictures.removeLast();
        return m_pictures.first().second;
    }
    quint64 drawn() const { return m_drawn; }

private:
    // The picture's rows as runs of alike rows; the rows between them that are
    // each unlike the next (across a street running sideways) go together.
    static QList<StreetRows> alikeRows(const QImage& picture)
    {
        const qsizetype bytes = picture.bytesPerLine();
        const auto alike = [&](int a, int b) {
            return std::memcmp(picture.constScanLine(a), picture.constScanLine(b), bytes) == 0;
        };
        QList<StreetRows> rows;
        for (int y = 0; y < picture.height();) {
            int end = y + 1;
            while (end < picture.height() && alike(y, end))
                ++end;
            const bool repeated = end - y > 1;
            if (!repeated) {
                while (end < picture.height() && (end + 1 == picture.height() || !alike(end, end + 1)))
                    ++end;
            }
            const int height = repeated ? 1 : end - y;
            rows.append({y, end - y, QPixmap::fromImage(picture.copy(0, y, picture.width(), height))});
            y = end;
        }
        return rows;
    }

    static void paint(QPainter& painter, const QSizeF& area, double spacing, qreal pixelRatio)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(QPointF(0, 0), area), GroundColor);
        const auto streets = [&](double every, double width, const QColor& color) {
            // The streets on the far edges too: a block's picture holds the near
            // half of the road it shares with the next block.
            for (double x = 0; x <= area.width(); x += every)
                band(painter, x - width / 2, x + width / 2, Qt::Vertical, area, color, pixelRatio);
            for (double y = 0; y <= area.height(); y += every)
                band(painter, y - width / 2, y + width / 2, Qt::Horizontal, area, color, pixelRatio);
        };
        // Side streets first, thin; then the main roads over them, edged.
        streets(spacing / 4, 2, StreetColor);
        streets(spacing, 7, StreetEdgeColor);
        streets(spacing, 5, StreetColor);
    }

    // A street straight across the picture, from `from` to `to` across it: each
    // line of pixels it touches is filled in its colour weighed by how much of
    // the line it covers, which is what an antialiased stroke draws, at the
    // cost of filling a few rectangles instead of rasterizing a stroked path.
    static void band(QPainter& painter, double from, double to, Qt::Orientation along, const QSizeF& area,
                     const QColor& color, qreal pixelRatio)
    {
        const double start = from * pixelRatio;
        const double end = to * pixelRatio;
        for (double pixel = std::floor(start); pixel < end; ++pixel) {
            const double covered = std::min(end, pixel + 1) - std::max(start, pixel);
            if (covered <= 0)
                continue;
            QColor weighed = color;
            weighed.setAlphaF(color.alphaF() * covered);
            const double at = pixel / pixelRatio;
            const double thickness = 1 / pixelRatio;
            painter.fillRect(along == Qt::Vertical ? QRectF(at, 0, thickness, area.height())
                                                   : QRectF(0, at, area.width(), thickness),
                             weighed);
        }
    }

    static constexpr qsizetype Kept = 3;
    QList<std::pair<StreetsKey, Streets>> m_pictures;
    quint64 m_drawn = 0;
};

// A name as it stands on the ground, outlined in the ground's colour, drawn
// once per text, size and pixel ratio: a map places the same names again at
// every paint, and outlining a text is the dearest part of drawing the ground.
struct NamePicture
{
    QImage image;
    QPointF offset; // from the name's box to the picture's corner
};

const NamePicture& namePicture(const QString& name, const QFont& font, qreal pixelRatio)
{
    static QHash<QString, NamePicture> pictures;
    const QString key = name + QLatin1Char('\n') + QString::number(font.pixelSize()) + QLatin1Char('@') +
                        QString::number(pixelRatio);
    if (const auto known = pictures.constFind(key); known != pictures.constEnd())
        return *known;
    if (pictures.size() >= 512)
        pictures.clear();
    const QFontMetricsF metrics(font);
    constexpr int margin = 3; // the outline's half width and a pixel to spare
    const QSizeF area(textAdvance(name, font) + 2 * margin, metrics.height() + 2 * margin);
    NamePicture picture;
    picture.image = QImage((area * pixelRatio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    picture.image.setDevicePixelRatio(pixelRatio);
    picture.image.fill(Qt::transparent);
    picture.offset = QPointF(-margin, -margin);
    {
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        const QPointF baseline(margin, margin + metrics.ascent());
        QPainterPath outline;
        outline.addText(baseline, font, name);
        painter.setPen(QPen(GroundColor, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        painter.setPen(NameColor);
        painter.drawText(baseline, name);
    }
    return *pictures.insert(key, picture);
}

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent), m_groundNames(districtNames())
{
    setObjectName(QStringLiteral("mapView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The controls are made when first shown or asked for: most maps never show them.
QWidget* MapView::myLocationButton() const
{
    if (!m_myLocationButton) {
        auto* self = const_cast<MapView*>(this);
        m_myLocationButton = new MapControl(QStringLiteral("myLocationButton"), paintTarget, [self] {
            if (self->m_userLocation)
                self->moveTo(*self->m_userLocation, self->m_zoom, true);
        }, self);
        m_myLocationButton->hide();
        self->layoutControls();
    }
    return m_myLocationButton;
}

QWidget* MapView::compassButton() const
{
    if (!m_compassButton) {
        auto* self = const_cast<MapView*>(this);
        m_compassButton = new MapControl(QStringLiteral("compassButton"), paintCompass, {}, self);
        m_compassButton->hide();
        self->layoutControls();
    }
    return m_compassButton;
}

void MapView::setSettings(const Settings& settings)
{
    m_settings = settings;
    if (settings.myLocationButton || m_myLocationButton)
        myLocationButton()->setVisible(settings.myLocationButton);
    if (settings.compassButton || m_compassButton)
        compassButton()->setVisible(settings.compassButton);
    layoutControls();
}

void MapView::layoutControls()
{
    if (m_myLocationButton) {
        m_myLocationButton->move(width() - ControlSize - ControlMargin, height() - ControlSize - ControlMargin);
        m_myLocationButton->raise();
    }
    if (m_compassButton) {
        m_compassButton->move(width() - ControlSize - ControlMargin, ControlMargin);
        m_compassButton->raise();
    }
}

MapView::~MapView()
{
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

void MapView::setZoomLevel(double zoom, bool animated) { moveTo(m_center, zoom, animated); }

void MapView::setCenter(const platform::GeoCoordinate& center, double zoom, bool animated)
{
    moveTo(center, zoom, animated);
}

MapRegion MapView::region() const { return MapProjection::regionFor(m_center, m_zoom, size()); }

void MapView::setRegion(const MapRegion& region, bool animated)
{
    moveTo(region.center, MapProjection::zoomFitting(region, size()), animated);
}

void MapView::showAnnotations(const QList<MapAnnotationPtr>& annotations, bool animated)
{
    QList<platform::GeoCoordinate> coordinates;
    for (const auto& annotation : annotations)
        if (annotation)
            coordinates.append(annotation->coordinate);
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
            m_animation = 0;
            applyCamera(center, zoom);
            if (m_delegate)
                m_delegate->regionDidChange(this, true);
        });
}

void MapView::applyCamera(const platform::GeoCoordinate& center, double zoom)
{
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
    for (const auto& annotation : annotations)
        added = insertAnnotation(annotation, origin) || added;
    if (!added)
        return;
    update();
    placeCallout();
}

bool MapView::insertAnnotation(const MapAnnotationPtr& annotation, const QPointF& origin)
{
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
    if (m_selected == annotation)
        deselectAnnotation(annotation);
    QPointer<MapAnnotationView> view = m_views.take(annotation.get());
    m_annotations.removeAll(annotation);
    if (!view)
        return;
    m_stack.removeAll(view);
    update(view->frame());
    view->placeAt(nullptr, view->frame().topLeft());
    view->setAnnotation(nullptr);
    if (view->reuseIdentifier().isEmpty())
        view->deleteLater();
    else
        m_reusable.insert(view->reuseIdentifier(), view);
}

void MapView::removeAnnotations(const QList<MapAnnotationPtr>& annotations)
{
    for (const auto& annotation : QList<MapAnnotationPtr>(annotations))
        removeAnnotation(annotation);
}

MapAnnotationView* MapView::viewForAnnotation(const MapAnnotationPtr& annotation) const
{
    return annotation ? m_views.value(annotation.get()).data() : nullptr;
}

MapAnnotationView* MapView::annotationViewAt(const QPoint& point) const
{
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (*it && (*it)->frame().contains(point))
            return *it;
    return nullptr;
}

MapAnnotationView* MapView::dequeueReusableAnnotationView(const QString& identifier)
{
    if (m_reusable.isEmpty())
        return nullptr;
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
    if (!view || m_selected == annotation)
        return;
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
    if (m_delegate && m_delegate->didTapAnnotationView(this, view))
        return;
    if (view->annotation())
        selectAnnotation(view->annotation(), true);
}

void MapView::addOverlay(const MapPolylinePtr& overlay)
{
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
    if (mode == UserTrackingMode::Follow && m_userLocation)
        moveTo(*m_userLocation, m_zoom, animated);
}

void MapView::locationUpdated(platform::LocationSource*, const platform::GeoCoordinate& location)
{
    if (!m_showsUserLocation)
        return;
    m_userLocation = location;
    update();
    QPointer<MapView> alive(this);
    if (m_delegate)
        m_delegate->didUpdateUserLocation(this, location);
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
    update();
}

void MapView::layoutAnnotationViews()
{
    const QPointF origin = worldOrigin();
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
        placeAnnotationView(it.value(), origin);
    placeCallout();
}

// The world point (at the map's zoom) of the map's top-left corner: a view
// point is a coordinate's world point less this.
QPointF MapView::worldOrigin() const
{
    return MapProjection::worldPoint(m_center, m_zoom) - QPointF(width() / 2.0, height() / 2.0);
}

// Moves a view onto its coordinate. The callers repaint: a camera move or a
// batch of new pins repaints the whole map once.
void MapView::placeAnnotationView(MapAnnotationView* view) { placeAnnotationView(view, worldOrigin()); }

void MapView::placeAnnotationView(MapAnnotationView* view, const QPointF& origin)
{
    if (!view || !view->annotation())
        return;
    const QPointF at = MapProjection::worldPoint(view->annotation()->coordinate, m_zoom) - origin;
    const QSize size = view->size();
    view->placeAt(this, QPoint(qRound(at.x() - size.width() / 2.0) + view->centerOffset().x(),
                               qRound(at.y() - size.height()) + view->centerOffset().y()));
}

void MapView::annotationViewChanged(MapAnnotationView* view)
{
    update(view->frame());
    placeAnnotationView(view);
    update(view->frame());
    placeCallout();
}

void MapView::placeCallout()
{
    MapAnnotationView* view = viewForAnnotation(m_selected);
    if (!view || !view->canShowCallout() || m_selected->title.isEmpty()) {
        if (m_callout)
            m_callout->hide();
        return;
    }
    // Made when a marker first shows one: a map nobody selects on has none.
    if (!m_callout) {
        m_callout = new MapCalloutBubble(this);
        connect(m_callout, &MapCalloutBubble::accessoryTapped, this, [this] {
            MapAnnotationView* view = viewForAnnotation(m_selected);
            if (view && m_delegate)
                m_delegate->calloutAccessoryControlTapped(this, view);
        });
    }
    m_callout->setTexts(m_selected->title, m_selected->subtitle, view->hasRightCalloutAccessory());
    const QRect frame = view->frame();
    m_callout->move(frame.x() + (frame.width() - m_callout->width()) / 2, frame.y() - m_callout->height() + 2);
    m_callout->raise();
    m_callout->show();
}

void MapView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutAnnotationViews();
    layoutControls();
}

quint64 MapView::streetPicturesDrawn()
{
    return StreetsCache::shared().drawn();
}

void MapView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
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
    for (const auto& view : m_stack) {
        if (!view || !view->frame().intersects(dirty))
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

void MapView::paintGround(QPainter& painter) const
{
    const double spacing = streetSpacing(m_zoom);
    const qreal ratio = devicePixelRatioF();
    const QPointF origin = worldOrigin();
    const QPointF corner(-positiveRemainder(origin.x(), spacing), -positiveRemainder(origin.y(), spacing));
    const double blockPixels = spacing * ratio;
    // Blocks of a whole number of pixels (every whole zoom) are one block's
    // streets laid side by side; between whole zooms the streets are a picture
    // of the whole map, moved within a block.
    const bool blocks = blockPixels == std::floor(blockPixels);
    const Streets& streets = StreetsCache::shared().streets({blocks ? QSize() : size(), ratio, spacing});
    if (streets.rows.isEmpty()) {
        if (!blocks) {
            painter.drawPixmap(corner, streets.picture);
            return;
        }
        for (double y = corner.y(); y < height(); y += spacing)
            for (double x = corner.x(); x < width(); x += spacing)
                painter.drawPixmap(QPointF(x, y), streets.picture);
        return;
    }
    // Each run of alike rows is its one row repeated down the run (and across
    // the map, block after block).
    const QPoint at(qRound(corner.x()), qRound(corner.y()));
    const int step = blocks ? qRound(spacing) : height() - at.y();
    for (int top = at.y(); top < height(); top += step) {
        for (const StreetRows& rows : streets.rows) {
            const int y = top + rows.first;
            if (y >= height())
                break;
            if (y + rows.count <= 0)
                continue;
            const int right = blocks ? width() : at.x() + rows.row.width();
            painter.drawTiledPixmap(QRect(at.x(), y, right - at.x(), rows.count), rows.row);
        }
    }
}

void MapView::paintNames(QPainter& painter) const
{
    // Zoomed out the cities are named, zoomed in their districts.
    const bool cities = m_zoom < 10;
    const QFont font = Font::system(cities ? 13 : 12);
    const qreal lineHeight = QFontMetricsF(font).height();
    const qreal ratio = devicePixelRatioF();
    for (const auto& name : m_groundNames) {
        if (name.isCity != cities)
            continue;
        const QPointF at = convertCoordinate(name.coordinate);
        // Above or below the map no width is needed to know the name is out of sight.
        if (at.y() + lineHeight / 2 <= 0 || at.y() - lineHeight / 2 >= height())
            continue;
        const double w = textAdvance(name.name, font);
        const QRectF box(at.x() - w / 2, at.y() - lineHeight / 2, w, lineHeight);
        if (!box.intersects(rect()))
            continue;
        const NamePicture& picture = namePicture(name.name, font, ratio);
        painter.drawImage(QPointF(qRound(box.left() + picture.offset.x()), qRound(box.top() + picture.offset.y())),
                          picture.image);
    }
}

void MapView::paintOverlays(QPainter& painter)
{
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
            if (pattern.size() % 2)
                pattern.append(pattern.last());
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
    painter.setBrush(QColor(UserDotColor.red(), UserDotColor.green(), UserDotColor.blue(), 40));
    painter.drawEllipse(at, 20, 20);
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 9, 9);
    painter.setBrush(UserDotColor);
    painter.drawEllipse(at, 6.5, 6.5);
}

// A press on a marker is the marker's: it becomes a tap when let go inside it,
// and it never drags the map.
void MapView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_dragging = false;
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
    if (!m_dragging && delta.manhattanLength() < DragThreshold)
        return;
    m_dragging = true;
    m_tracking = UserTrackingMode::None;
    Animation::cancel(m_animation);
    m_animation = 0;
    applyCamera(convertPoint(QPointF(width() / 2.0, height() / 2.0) - delta), m_zoom);
    m_pressAt = event->position();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (const QPointer<MapAnnotationView> view = std::exchange(m_pressedView, nullptr)) {
        if (view->mapView() == this && view->frame().contains(event->position().toPoint()))
            annotationViewTapped(view);
        return;
    }
    if (!m_pressAt)
        return;
    m_pressAt.reset();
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
        mousePressEvent(event);
        return;
    }
    event->accept();
    moveTo(convertPoint(event->position()), m_zoom + 1, true);
}

void MapView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        moveTo(m_center, m_zoom + steps / 2, false);
}

} // namespace ui
