// The kit's map view as screens use it: pins that a tap through the window
// selects, the callout, the user's position from the location kit, the walking
// route's lines, dragging and fitting, each rendered to PNG.
#include "UiTestSupport.h"

#include "controllers/ViewController.h"
#include "fakes/FakeKits.h"
#include "fakes/FakeLocationService.h"
#include "location/Gazetteer.h"
#include "map/MapAnnotationView.h"
#include "map/MapCalloutBubble.h"
#include "map/MapGroundPreparation.h"
#include "map/MapView.h"
#include "testing/AnnotationTap.h"
#include "testing/Snapshot.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

using platform::GeoCoordinate;

const GeoCoordinate kPeople{31.2304, 121.4737};
const GeoCoordinate kBund{31.2400, 121.4900};
const GeoCoordinate kLujiazui{31.2370, 121.5010};
const QColor kRouteColor(255, 0, 255);

class RecordingMapDelegate : public ui::MapViewDelegate
{
public:
    ui::MapAnnotationView* viewForAnnotation(ui::MapView* map, const ui::MapAnnotationPtr& annotation) override
    {
        return makeView ? makeView(map, annotation) : nullptr;
    }
    bool didTapAnnotationView(ui::MapView*, ui::MapAnnotationView* view) override
    {
        events << QStringLiteral("tap:") + view->annotation()->title;
        return takeTaps;
    }
    void didSelectAnnotationView(ui::MapView*, ui::MapAnnotationView* view) override
    {
        events << QStringLiteral("select:") + view->annotation()->title;
    }
    void didDeselectAnnotationView(ui::MapView*, ui::MapAnnotationView* view) override
    {
        events << QStringLiteral("deselect:") + view->annotation()->title;
    }
    void calloutAccessoryControlTapped(ui::MapView*, ui::MapAnnotationView* view) override
    {
        events << QStringLiteral("accessory:") + view->annotation()->title;
    }
    void regionDidChange(ui::MapView*, bool animated) override
    {
        events << (animated ? QStringLiteral("region:animated") : QStringLiteral("region"));
    }
    void didUpdateUserLocation(ui::MapView* map, const GeoCoordinate& location) override
    {
        events << QStringLiteral("fix:%1,%2").arg(location.latitude).arg(location.longitude);
        if (onFix)
            onFix(map);
    }
    void didFailToLocateUser(ui::MapView*, const platform::Error& error) override
    {
        events << QStringLiteral("failed:") + error.description();
    }
    std::optional<ui::MapPolylineRenderer> rendererForOverlay(ui::MapView*, const ui::MapPolylinePtr& overlay) override
    {
        if (!drawLines)
            return std::nullopt;
        ui::MapPolylineRenderer renderer;
        renderer.strokeColor = kRouteColor;
        renderer.lineWidth = 4;
        if (overlay->connector)
            renderer.dashPattern = {5, 10};
        return renderer;
    }

    QStringList takeEvents() { return std::exchange(events, {}); }

    QStringList events;
    std::function<ui::MapAnnotationView*(ui::MapView*, const ui::MapAnnotationPtr&)> makeView;
    std::function<void(ui::MapView*)> onFix;
    bool takeTaps = false;
    bool drawLines = true;
};

class MapViewTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto* screen = new ui::ViewController;
        window->setRootViewController(screen);
        map = new ui::MapView(screen->view());
        map->setGeometry(screen->view()->rect());
        map->setDelegate(&delegate);
        map->setCenter(kPeople, 13);
        map->show();
        delegate.takeEvents();
        ui::user::settle();
    }
    void TearDown() override
    {
        map->setDelegate(nullptr);
        WindowTest::TearDown();
    }

    ui::MapAnnotationPtr pin(const GeoCoordinate& at, const QString& title)
    {
        auto annotation = ui::makeAnnotation(at, title);
        map->addAnnotation(annotation);
        return annotation;
    }
    void saveAndCheck(const QString& name)
    {
        ui::user::settle();
        const QString path = testing_support::outputFolder() + QStringLiteral("/ui/") + name + QStringLiteral(".png");
        ASSERT_TRUE(ui::saveViewPng(window.get(), path)) << path.toStdString();
    }
    // Pixels of a colour within a rectangle of the map.
    int pixelsOf(const QColor& colour, const QRect& area)
    {
        const QImage image = ui::renderView(map);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.valid(x, y) && image.pixelColor(x, y) == colour)
                    ++count;
        return count;
    }

    platform::fakes::FakeKits kits;
    RecordingMapDelegate delegate;
    ui::MapView* map = nullptr;
};

TEST_F(MapViewTest, PinsStandOnTheirCoordinates)
{
    const auto a = pin(kPeople, QStringLiteral("人民广场店"));
    const auto b = pin(kBund, QStringLiteral("外滩店"));
    for (const auto& annotation : {a, b}) {
        SCOPED_TRACE(annotation->title.toStdString());
        ui::MapAnnotationView* view = map->viewForAnnotation(annotation);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mapView(), map);
        const QPointF at = map->convertCoordinate(annotation->coordinate);
        // The tip of the needle, the middle of the bottom edge, is on the coordinate.
        EXPECT_NEAR(view->frame().x() + view->frame().width() / 2.0, at.x(), 1.0);
        EXPECT_NEAR(view->frame().y() + view->frame().height(), at.y(), 1.0);
    }
    EXPECT_EQ(map->annotations(), (QList<ui::MapAnnotationPtr>{a, b}));
    // The centre's pin stands in the middle of the map.
    EXPECT_NEAR(map->convertCoordinate(kPeople).x(), map->width() / 2.0, 1e-6);

    // A new picture of another size still stands on the coordinate.
    ui::MapAnnotationView* view = map->viewForAnnotation(a);
    view->setImage(ui::Image::filled(Qt::blue, QSize(40, 60)));
    EXPECT_EQ(view->size(), QSize(40, 60));
    EXPECT_NEAR(view->frame().x() + 20, map->convertCoordinate(a->coordinate).x(), 1.0);
    EXPECT_NEAR(view->frame().y() + 60, map->convertCoordinate(a->coordinate).y(), 1.0);

    // Moving the map moves the pins with it.
    const QPoint before = map->viewForAnnotation(b)->frame().topLeft();
    map->setCenterCoordinate(kBund);
    EXPECT_NE(map->viewForAnnotation(b)->frame().topLeft(), before);
    EXPECT_NEAR(map->viewForAnnotation(b)->frame().x() + map->viewForAnnotation(b)->frame().width() / 2.0,
                map->width() / 2.0, 1.0);

    // Pins added together stand on their coordinates beside those there before;
    // one already on the map is not added again.
    const auto c = ui::makeAnnotation({31.2200, 121.4700}, QStringLiteral("南京西路店"));
    const auto d = ui::makeAnnotation({31.2400, 121.5000}, QStringLiteral("陆家嘴店"));
    map->addAnnotations({c, a, d});
    EXPECT_EQ(map->annotations(), (QList<ui::MapAnnotationPtr>{a, b, c, d}));
    for (const auto& annotation : {a, b, c, d}) {
        SCOPED_TRACE(annotation->title.toStdString());
        const ui::MapAnnotationView* placed = map->viewForAnnotation(annotation);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->mapView(), map);
        const QPointF at = map->convertCoordinate(annotation->coordinate);
        EXPECT_NEAR(placed->frame().x() + placed->frame().width() / 2.0, at.x(), 1.0);
        EXPECT_NEAR(placed->frame().y() + placed->frame().height(), at.y(), 1.0);
    }
}

TEST_F(MapViewTest, ATapOnAPinSelectsItThroughTheWindow)
{
    const auto a = pin(kPeople, QStringLiteral("人民广场店"));
    const auto b = pin(kBund, QStringLiteral("外滩店"));
    map->viewForAnnotation(a)->setCanShowCallout(true);

    ASSERT_TRUE(ui::user::tapAnnotation(map->viewForAnnotation(a)));
    EXPECT_EQ(delegate.takeEvents(), (QStringList{"tap:人民广场店", "select:人民广场店"}));
    EXPECT_EQ(map->selectedAnnotation(), a);
    EXPECT_TRUE(map->viewForAnnotation(a)->isSelected());
    auto* callout = map->findChild<ui::MapCalloutBubble*>();
    ASSERT_NE(callout, nullptr);
    EXPECT_TRUE(callout->isVisible());
    EXPECT_EQ(callout->title(), QStringLiteral("人民广场店"));
    EXPECT_LE(callout->geometry().bottom(), map->viewForAnnotation(a)->frame().top() + 2);

    // A second tap on the selected pin selects nothing new; another pin takes over.
    ASSERT_TRUE(ui::user::tapAnnotation(map->viewForAnnotation(a)));
    EXPECT_EQ(delegate.takeEvents(), QStringList{"tap:人民广场店"});
    ASSERT_TRUE(ui::user::tapAnnotation(map->viewForAnnotation(b)));
    EXPECT_EQ(delegate.takeEvents(), (QStringList{"tap:外滩店", "deselect:人民广场店", "select:外滩店"}));
    EXPECT_FALSE(map->viewForAnnotation(a)->isSelected());
    EXPECT_FALSE(callout->isVisible()) << "the second pin shows no callout";

    // A tap on the ground lets go.
    ASSERT_TRUE(ui::user::tap(map, QPoint(20, 20)));
    EXPECT_EQ(delegate.takeEvents(), QStringList{"deselect:外滩店"});
    EXPECT_EQ(map->selectedAnnotation(), nullptr);
}

// The markers are painted by the map, not widgets of their own: the map gives a
// tap to the topmost marker whose frame holds it, and to the ground beside them.
TEST_F(MapViewTest, ATapGoesToTheTopmostPinUnderIt)
{
    const auto a = pin(kPeople, QStringLiteral("人民广场店"));
    const auto b = pin(kBund, QStringLiteral("外滩店"));
    // Half a pin to the right of the first: the two overlap, the later one on top.
    const auto c = pin(map->convertPoint(map->convertCoordinate(kPeople) + QPointF(11, 0)), QStringLiteral("旁边"));
    for (const auto& annotation : {a, b, c})
        map->viewForAnnotation(annotation)->setCanShowCallout(true);
    ui::MapAnnotationView* under = map->viewForAnnotation(a);
    ui::MapAnnotationView* over = map->viewForAnnotation(c);
    ASSERT_TRUE(under->frame().intersects(over->frame()));
    const QRect shared = under->frame().intersected(over->frame());

    // Every corner and the middle of a pin that nothing lies over are that pin's:
    // a tap there selects it and shows its callout.
    ui::MapAnnotationView* alone = map->viewForAnnotation(b);
    ui::MapCalloutBubble* callout = nullptr;
    for (const QPoint& at : {QPoint(0, 0), QPoint(alone->size().width() - 1, 0), alone->rect().center(),
                             QPoint(0, alone->size().height() - 1),
                             QPoint(alone->size().width() - 1, alone->size().height() - 1)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
        map->deselectAnnotation(b);
        delegate.takeEvents();
        ASSERT_TRUE(ui::user::tapAnnotation(alone, at));
        EXPECT_EQ(delegate.takeEvents(), (QStringList{"tap:外滩店", "select:外滩店"}));
        EXPECT_EQ(map->selectedAnnotation(), b);
        EXPECT_TRUE(alone->isSelected());
        callout = map->findChild<ui::MapCalloutBubble*>();
        ASSERT_NE(callout, nullptr);
        EXPECT_TRUE(callout->isVisible());
        EXPECT_EQ(callout->title(), QStringLiteral("外滩店"));
    }

    // Where two pins overlap, the one drawn on top takes the tap; the other is
    // not reached there, only on its own part.
    const QPoint inShared = shared.center() - under->frame().topLeft();
    EXPECT_FALSE(ui::user::tapAnnotation(under, inShared));
    EXPECT_EQ(delegate.takeEvents(), (QStringList{"tap:旁边", "deselect:外滩店", "select:旁边"}));
    ASSERT_TRUE(ui::user::tapAnnotation(under, QPoint(2, under->size().height() / 2)));
    EXPECT_EQ(delegate.takeEvents(), (QStringList{"tap:人民广场店", "deselect:旁边", "select:人民广场店"}));
    // The selected pin lies over the others: now it takes the shared part.
    ASSERT_TRUE(ui::user::tapAnnotation(under, inShared));
    EXPECT_EQ(delegate.takeEvents(), QStringList{"tap:人民广场店"});
    EXPECT_EQ(map->annotationViewAt(shared.center()), under);

    // Just beside every pin is ground: the tap lets go of the selected one.
    const QRect u = under->frame(), o = over->frame(), l = alone->frame();
    for (const QPoint& beside : {QPoint(u.left() - 1, u.center().y()), QPoint(o.right() + 1, o.center().y()),
                                 QPoint(u.center().x(), u.bottom() + 1), QPoint(l.left() - 1, l.bottom())}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(beside.x()).arg(beside.y()).toStdString());
        EXPECT_EQ(map->annotationViewAt(beside), nullptr);
        ASSERT_TRUE(ui::user::tap(map, beside));
        EXPECT_EQ(map->selectedAnnotation(), nullptr);
        EXPECT_FALSE(callout->isVisible());
    }
    EXPECT_EQ(delegate.takeEvents(), QStringList{"deselect:人民广场店"});

    // A removed pin takes no tap: its place is ground again, or the pin beneath.
    const QRect gone = over->frame();
    map->removeAnnotation(c);
    EXPECT_FALSE(ui::user::tapAnnotation(over));
    EXPECT_EQ(map->annotationViewAt(gone.topRight()), nullptr);
    EXPECT_EQ(map->annotationViewAt(shared.center()), under);
    EXPECT_TRUE(delegate.takeEvents().isEmpty());
}

// A pin's picture is painted by the map at the pin's place, and nowhere once removed.
TEST_F(MapViewTest, PinsArePaintedWhereTheyLie)
{
    const QColor marker(10, 200, 30);
    const auto a = pin(kPeople, QStringLiteral("A"));
    ui::MapAnnotationView* view = map->viewForAnnotation(a);
    view->setImage(ui::Image::filled(marker, QSize(20, 30)));
    ui::user::settle();
    EXPECT_EQ(pixelsOf(marker, view->frame()), 20 * 30);
    EXPECT_EQ(pixelsOf(marker, map->rect()), 20 * 30) << "nowhere else";

    map->setCenterCoordinate(kBund);
    EXPECT_EQ(pixelsOf(marker, view->frame()), 20 * 30) << "moved with the map";
    map->removeAnnotation(a);
    EXPECT_EQ(pixelsOf(marker, map->rect()), 0);
}

// The callout's detail-disclosure mark takes a tap and tells the delegate
// whose callout it was; the rest of the bubble takes taps without a word.
TEST_F(MapViewTest, TheCalloutsArrowTellsTheDelegate)
{
    const auto a = pin(kPeople, QStringLiteral("人民广场店"));
    ui::MapAnnotationView* view = map->viewForAnnotation(a);
    view->setCanShowCallout(true);
    view->setRightCalloutAccessory(true);
    ASSERT_TRUE(ui::user::tapAnnotation(view));
    delegate.takeEvents();
    auto* callout = map->findChild<ui::MapCalloutBubble*>();
    ASSERT_NE(callout, nullptr);
    ASSERT_TRUE(callout->hasDisclosure());
    ASSERT_FALSE(callout->disclosureRect().isEmpty());
    EXPECT_TRUE(callout->rect().contains(callout->disclosureRect()));
    ASSERT_TRUE(ui::user::tap(callout, QPoint(6, 10)));
    EXPECT_TRUE(delegate.takeEvents().isEmpty()) << "the title is no button";
    ASSERT_TRUE(ui::user::tap(callout, callout->disclosureRect().center()));
    EXPECT_EQ(delegate.takeEvents(), QStringList{"accessory:人民广场店"});
    EXPECT_EQ(map->selectedAnnotation(), a) << "the pin stays selected";
}

TEST_F(MapViewTest, ADelegateThatTakesTheTapSelectsNothing)
{
    delegate.takeTaps = true;
    const auto a = pin(kPeople, QStringLiteral("人民广场店"));
    a->userData = 3;
    ASSERT_TRUE(ui::user::tapAnnotation(map->viewForAnnotation(a)));
    EXPECT_EQ(delegate.takeEvents(), QStringList{"tap:人民广场店"});
    EXPECT_EQ(map->selectedAnnotation(), nullptr);
    EXPECT_EQ(map->viewForAnnotation(a)->annotation()->userData.toInt(), 3);
}

TEST_F(MapViewTest, ScreensGiveTheirOwnViewsAndGetRemovedOnesBack)
{
    delegate.makeView = [](ui::MapView* map, const ui::MapAnnotationPtr& annotation) -> ui::MapAnnotationView* {
        ui::MapAnnotationView* view = map->dequeueReusableAnnotationView(QStringLiteral("point"));
        if (!view)
            view = new ui::MapPinView(annotation, QStringLiteral("point"));
        static_cast<ui::MapPinView*>(view)->setPinColor(ui::MapPinView::PinColor::Green);
        return view;
    };
    const auto a = pin(kPeople, QStringLiteral("A"));
    ui::MapAnnotationView* first = map->viewForAnnotation(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->reuseIdentifier(), QStringLiteral("point"));

    map->selectAnnotation(a);
    map->removeAnnotation(a);
    EXPECT_EQ(delegate.takeEvents(), (QStringList{"select:A", "deselect:A"}));
    EXPECT_TRUE(map->annotations().isEmpty());
    EXPECT_EQ(map->viewForAnnotation(a), nullptr);
    EXPECT_EQ(first->mapView(), nullptr) << "no longer on the map";

    // The next pin gets the same view back, unselected and on its own coordinate.
    const auto b = pin(kBund, QStringLiteral("B"));
    EXPECT_EQ(map->viewForAnnotation(b), first);
    EXPECT_EQ(first->annotation(), b);
    EXPECT_FALSE(first->isSelected());
    EXPECT_EQ(first->mapView(), map);
    EXPECT_EQ(map->dequeueReusableAnnotationView(QStringLiteral("point")), nullptr);
}

TEST_F(MapViewTest, TheUsersPositionComesFromTheLocationKit)
{
    EXPECT_TRUE(kits.location.updatingSources().isEmpty());
    map->setShowsUserLocation(true);
    map->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow);
    ASSERT_EQ(kits.location.updatingSources().size(), 1);

    kits.location.deliver(kBund);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"fix:31.24,121.49"});
    ASSERT_TRUE(map->userLocation().has_value());
    // Following: the map glides to the user and says so when it arrives.
    advance(ui::MapView::AnimationMs);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"region:animated"});
    EXPECT_NEAR(map->centerCoordinate().latitude, kBund.latitude, 1e-9);
    EXPECT_NEAR(map->centerCoordinate().longitude, kBund.longitude, 1e-9);
    // The blue dot is drawn where the user is.
    const QPointF at = map->convertCoordinate(kBund);
    EXPECT_GT(pixelsOf(QColor(0, 122, 255), QRect(at.toPoint() - QPoint(4, 4), QSize(9, 9))), 20);

    kits.location.fail();
    EXPECT_EQ(delegate.takeEvents(), QStringList{"failed:no position known"});

    map->setShowsUserLocation(false);
    EXPECT_TRUE(kits.location.updatingSources().isEmpty());
    EXPECT_FALSE(map->userLocation().has_value());
    kits.location.deliver(kPeople);
    EXPECT_TRUE(delegate.takeEvents().isEmpty());
}

TEST_F(MapViewTest, LocationSwitchedOffFromInsideAFixStopsAtOnce)
{
    // The single-point map asks for its route on the first fix and switches location off right there.
    delegate.onFix = [](ui::MapView* m) { m->setShowsUserLocation(false); };
    map->setShowsUserLocation(true);
    kits.location.deliver(kBund);
    kits.location.deliver(kPeople);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"fix:31.24,121.49"});
    delegate.onFix = nullptr;
    // On again, the same map hears new fixes.
    map->setShowsUserLocation(true);
    kits.location.deliver(kPeople);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"fix:31.2304,121.474"});
}

TEST_F(MapViewTest, ARouteIsDrawnAsLinesWithDashedLinksAcrossGaps)
{
    struct Case
    {
        const char* name;
        QList<QList<platform::SearchPoint>> steps;
        QList<bool> connectors; // one per line made
    } cases[] = {
        {"steps that join", {{{31.23f, 121.47f}, {31.235f, 121.48f}}, {{31.235f, 121.48f}, {31.24f, 121.49f}}},
         {false, false}},
        {"a gap between two steps", {{{31.23f, 121.47f}, {31.235f, 121.48f}}, {{31.236f, 121.481f}, {31.24f, 121.49f}}},
         {false, true, false}},
        {"an empty step is skipped", {{{31.23f, 121.47f}, {31.235f, 121.48f}}, {}, {{31.235f, 121.48f}, {31.24f, 121.49f}}},
         {false, false}},
        {"no steps", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RoutePath path;
        for (const auto& points : c.steps) {
            platform::RouteStep step;
            step.polyline = points;
            path.steps.append(step);
        }
        const auto lines = ui::routeOverlays(path);
        ASSERT_EQ(lines.size(), c.connectors.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines.at(i)->connector, c.connectors.at(i)) << i;
            if (lines.at(i)->connector) {
                // The link runs from the end of the step before to the start of the next.
                EXPECT_EQ(lines.at(i)->points.first(), lines.at(i - 1)->points.last());
                EXPECT_EQ(lines.at(i)->points.last(), lines.at(i + 1)->points.first());
            }
        }
    }
}

TEST_F(MapViewTest, LinesAreStrokedAsTheDelegateSays)
{
    const auto line = std::make_shared<ui::MapPolyline>(ui::MapPolyline{{kPeople, kBund}, false});
    map->addOverlay(line);
    const QPointF from = map->convertCoordinate(kPeople);
    const QPointF to = map->convertCoordinate(kBund);
    const QPoint middle = ((from + to) / 2).toPoint();
    const QRect aroundMiddle(middle - QPoint(6, 6), QSize(13, 13));
    EXPECT_GT(pixelsOf(kRouteColor, aroundMiddle), 10);

    delegate.drawLines = false;
    map->update();
    EXPECT_EQ(pixelsOf(kRouteColor, aroundMiddle), 0) << "no renderer, no line";

    delegate.drawLines = true;
    map->removeOverlay(line);
    EXPECT_TRUE(map->overlays().isEmpty());
    EXPECT_EQ(pixelsOf(kRouteColor, aroundMiddle), 0);
}

TEST_F(MapViewTest, ADragMovesTheMapUnderTheFinger)
{
    const QPoint from(100, 200);
    const GeoCoordinate grabbed = map->convertPoint(from);
    map->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow);
    ASSERT_TRUE(ui::user::drag(map, from, QPoint(180, 260)));
    const QPointF nowAt = map->convertCoordinate(grabbed);
    EXPECT_NEAR(nowAt.x(), 180, 1.0);
    EXPECT_NEAR(nowAt.y(), 260, 1.0);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"region"});
    EXPECT_EQ(map->userTrackingMode(), ui::MapView::UserTrackingMode::None) << "a drag ends following";
}

TEST_F(MapViewTest, RegionsZoomAndFittingPins)
{
    map->setRegion({kPeople, 0.01, 0.01});
    EXPECT_GE(map->region().longitudeDelta, 0.01 * 0.999);
    EXPECT_GE(map->region().latitudeDelta, 0.01 * 0.999);
    EXPECT_LT(map->region().longitudeDelta, 0.0102);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"region"});

    map->setZoomLevel(30);
    EXPECT_EQ(map->zoomLevel(), ui::MapProjection::maxZoom);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"region"});

    const auto a = pin(kPeople, QStringLiteral("A"));
    const auto b = pin({31.3, 121.6}, QStringLiteral("B"));
    const auto c = pin({31.1, 121.35}, QStringLiteral("C"));
    map->showAnnotations(map->annotations(), true);
    advance(ui::MapView::AnimationMs);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"region:animated"});
    for (const auto& annotation : {a, b, c}) {
        SCOPED_TRACE(annotation->title.toStdString());
        const QPointF at = map->convertCoordinate(annotation->coordinate);
        EXPECT_TRUE(QRectF(map->rect()).contains(at));
    }
    saveAndCheck(QStringLiteral("map-fitting-three-pins"));
}

TEST_F(MapViewTest, TheMyLocationButtonBringsTheUserBack)
{
    EXPECT_FALSE(map->myLocationButton()->isVisible());
    EXPECT_FALSE(map->compassButton()->isVisible());
    map->setSettings({true, true, false});
    EXPECT_TRUE(map->myLocationButton()->isVisible());
    EXPECT_TRUE(map->compassButton()->isVisible());
    EXPECT_FALSE(map->settings().rotateGestures);
    EXPECT_EQ(map->myLocationButton()->geometry(), QRect(map->width() - 50, map->height() - 50, 40, 40));

    // Without a position the button does nothing.
    ASSERT_TRUE(ui::user::tap(map->myLocationButton()));
    advance(ui::MapView::AnimationMs);
    EXPECT_TRUE(delegate.takeEvents().isEmpty());

    map->setShowsUserLocation(true);
    kits.location.deliver(kLujiazui);
    ASSERT_TRUE(ui::user::drag(map, QPoint(100, 100), QPoint(200, 300)));
    delegate.takeEvents();
    ASSERT_TRUE(ui::user::tap(map->myLocationButton()));
    advance(ui::MapView::AnimationMs);
    EXPECT_EQ(delegate.takeEvents(), QStringList{"region:animated"});
    EXPECT_NEAR(map->centerCoordinate().latitude, kLujiazui.latitude, 1e-9);
    EXPECT_NEAR(map->centerCoordinate().longitude, kLujiazui.longitude, 1e-9);
    saveAndCheck(QStringLiteral("map-controls"));
}

TEST_F(MapViewTest, TheGroundNamesTheDistrictsOfTheMapSearchKit)
{
    QStringList districts;
    QStringList cities;
    for (const auto& ground : map->groundNames())
        (ground.isCity ? cities : districts) << ground.name;
    // The gazetteer's districts where they lie, in the script of their place; its cities zoomed out.
    for (const char* district : {"黄浦区", "浦东新区", "南山区", "鼓楼区", "油尖旺區", "沙田區", "信義區", "嘉模堂區（氹仔）"})
        EXPECT_TRUE(districts.contains(QString::fromUtf8(district))) << district;
    EXPECT_FALSE(districts.contains(QStringLiteral("油尖旺区")));
    for (const char* city : {"上海市", "南京市", "九龍", "高雄市"})
        EXPECT_TRUE(cities.contains(QString::fromUtf8(city))) << city;
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    for (const auto& ground : map->groundNames()) {
        if (ground.isCity)
            continue;
        const auto at = gazetteer.placeAt(ground.coordinate.latitude, ground.coordinate.longitude);
        ASSERT_NE(at.city, nullptr) << ground.name.toStdString();
    }
    // Without tiles the ground still has more to show than one colour.
    const QImage image = ui::renderView(map);
    EXPECT_GE(ui::distinctColours(image), 8);
}

// Wherever the map looks on land, its ground names a place: the centres of the
// names in view, or, with none in view, the district (zoomed out, the city)
// the middle of the view lies in. Looked at, close in and far out, at every
// place of the gazetteer: at its centre and a little beside it.
TEST_F(MapViewTest, TheGroundNamesThePlaceItShowsEverywhere)
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    int looked = 0;
    for (const platform::GazetteerPlace& place : gazetteer.places()) {
        if (place.level != platform::GazetteerPlace::District || !place.outlined)
            continue;
        for (const double zoom : {17.0, 8.0}) {
            const platform::GeoCoordinate beside{place.latitude + 0.003, place.longitude - 0.004};
            for (const platform::GeoCoordinate& at : {platform::GeoCoordinate{place.latitude, place.longitude}, beside}) {
                map->setCenter(at, zoom);
                const QStringList shown = map->namesShown();
                ++looked;
                if (shown.isEmpty() && !gazetteer.placeAt(at.latitude, at.longitude).isEmpty())
                    ADD_FAILURE() << "nothing named at " << at.latitude << "," << at.longitude << " zoom " << zoom
                                  << " (" << place.name().toStdString() << ")";
            }
        }
    }
    EXPECT_GT(looked, 4 * 2500);
    // Close in over the middle of Nanjing no district's centre is in view: the district there is named.
    map->setCenter({32.0415, 118.7784}, 17);
    const platform::GazetteerChain nanjing = gazetteer.placeAt(32.0415, 118.7784);
    ASSERT_NE(nanjing.district, nullptr);
    EXPECT_EQ(map->namesShown(), QStringList{nanjing.district->name()});
    map->setCenter({32.0415, 118.7784}, 9.5);
    EXPECT_TRUE(map->namesShown().contains(QStringLiteral("南京市")));
    // A map whose names were taken away names nothing.
    const QList<ui::MapView::GroundName> names = map->groundNames();
    map->setGroundNames({});
    map->setCenter({32.0415, 118.7784}, 17);
    EXPECT_TRUE(map->namesShown().isEmpty());
    map->setGroundNames(names);
}

// The ground's names are written as the screen writes (a mainland screen in simplified
// characters, a Hong Kong one in traditional, an overseas one in English), none lies over
// another, and the place the user stands in is named: standing in Hengqin, across the water from
// Macau's parishes, a mainland map names 香洲区, not only 花地瑪堂區 and 風順堂區 over each other.
TEST_F(MapViewTest, NamesAreTheScreensScriptNoneOverAnotherAndTheUsersPlaceIsNamed)
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    const auto textIn = [](const platform::GazetteerPlace& place, ui::MapView::NameScript script) {
        switch (script) {
        case ui::MapView::NameScript::Simplified:
            return place.simplified;
        case ui::MapView::NameScript::Traditional:
            return place.traditional;
        case ui::MapView::NameScript::English:
            return place.english.isEmpty() ? place.name() : place.english;
        case ui::MapView::NameScript::Local:
            break;
        }
        return place.name();
    };
    const struct
    {
        const char* where;
        GeoCoordinate at;
        ui::MapView::NameScript script;
    } cases[] = {
        {"Hengqin on a mainland screen", {22.1200, 113.5300}, ui::MapView::NameScript::Simplified},
        {"Hengqin on a Hong Kong screen", {22.1200, 113.5300}, ui::MapView::NameScript::Traditional},
        {"by the Ruins of St Paul's on a mainland screen", {22.1975, 113.5410}, ui::MapView::NameScript::Simplified},
        {"Wan Chai on an overseas screen", {22.2776, 114.1730}, ui::MapView::NameScript::English},
        {"People's Square on a Hong Kong screen", kPeople, ui::MapView::NameScript::Traditional},
    };
    map->setShowsUserLocation(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        map->setNameScript(c.script);
        kits.location.deliver(c.at);
        const platform::GazetteerChain standing = gazetteer.placeAt(c.at.latitude, c.at.longitude);
        ASSERT_NE(standing.deepest(), nullptr);
        for (const double zoom : {11.0, 12.0, 13.0, 14.0, 15.5}) {
            SCOPED_TRACE(zoom);
            map->setCenter(c.at, zoom);
            const QStringList shown = map->namesShown();
            const QList<QRectF> frames = map->nameFramesShown();
            ASSERT_EQ(frames.size(), shown.size());
            for (qsizetype i = 0; i < frames.size(); ++i)
                for (qsizetype j = i + 1; j < frames.size(); ++j)
                    EXPECT_FALSE(frames[i].intersects(frames[j]))
                        << shown[i].toStdString() << " lies over " << shown[j].toStdString();
            // Every name shown is a place's name in the screen's script.
            for (const QString& name : shown)
                EXPECT_TRUE(std::any_of(gazetteer.places().begin(), gazetteer.places().end(),
                                        [&](const platform::GazetteerPlace& place) {
                                            return textIn(place, c.script) == name;
                                        }))
                    << name.toStdString();
            EXPECT_TRUE(shown.contains(textIn(*standing.deepest(), c.script)))
                << textIn(*standing.deepest(), c.script).toStdString() << " not among "
                << shown.join(QLatin1Char(' ')).toStdString();
        }
    }
    map->setCenter({22.1200, 113.5300}, 14);
    map->setNameScript(ui::MapView::NameScript::Simplified);
    kits.location.deliver({22.1200, 113.5300});
    saveAndCheck(QStringLiteral("map-names-hengqin"));
}

// A map names its ground from the gazetteer's table of places: the whole
// gazetteer, which the start-up reads after its first frame on a thread that a
// loaded machine leaves behind, is neither read by a map opened before it nor
// waited for. Run in a process of its own, which has read nothing yet.
TEST(MapGroundReading, AMapOpenedFirstNamesItsGroundWithoutTheWholeGazetteer)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (platform::Gazetteer::bundledReadBegun())
                std::_Exit(3);
            ui::MapView map;
            map.resize(320, 480);
            map.setCenter(kPeople, 13);
            // In a screen's script, as the service-point maps write it.
            map.setNameScript(ui::MapView::NameScript::Traditional);
            map.show();
            ui::user::settle();
            ui::renderView(&map);
            const bool named = map.namesShown().contains(QStringLiteral("黃浦區"));
            std::_Exit(!named ? 2 : platform::Gazetteer::bundledReadBegun() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "")
        << "3: read before the map, 2: the ground not named, 1: read whole by the map";
}

// The ground's names are read after the first frame, not beside it: nothing starts before a
// window paints, and letting the preparation go waits for the reading it started.
TEST_F(MapViewTest, TheGroundIsReadOnceAWindowHasPainted)
{
    std::unique_ptr<ui::MapGroundPreparation> preparation = ui::prepareMapGroundInBackground();
    ui::user::settle();
    EXPECT_FALSE(preparation->started()) << "nothing painted yet";
    map->update();
    ui::user::settle();
    EXPECT_TRUE(preparation->started());
    preparation.reset();
    EXPECT_FALSE(map->groundNames().isEmpty());
}

TEST_F(MapViewTest, RendersPinsCalloutRouteAndUser)
{
    map->setCenter({31.2350, 121.4875}, 13.5);
    const auto a = pin(kPeople, QStringLiteral("人民广场店"));
    const auto b = pin(kBund, QStringLiteral("外滩店"));
    const auto c = pin(kLujiazui, QStringLiteral("陆家嘴店"));
    b->subtitle = QStringLiteral("中山东一路 12 号");
    map->viewForAnnotation(b)->setCanShowCallout(true);
    map->viewForAnnotation(b)->setRightCalloutAccessory(true);
    map->selectAnnotation(b);
    platform::RoutePath path;
    platform::RouteStep first, second;
    first.polyline = {{31.2304f, 121.4737f}, {31.2330f, 121.4800f}, {31.2360f, 121.4820f}};
    second.polyline = {{31.2365f, 121.4830f}, {31.2400f, 121.4900f}};
    path.steps = {first, second};
    map->addOverlays(ui::routeOverlays(path));
    map->setShowsUserLocation(true);
    kits.location.deliver(kPeople);
    saveAndCheck(QStringLiteral("map-pins-callout-route"));
    EXPECT_GT(pixelsOf(kRouteColor, map->rect()), 100);
}

} // namespace

// The same size, camera and names show the same ground in any map; its streets
// are drawn once (one block for every whole zoom, a map's picture for a size
// and zoom between them), and a move shows them shifted with the plane.
TEST_F(MapViewTest, TheGroundIsDrawnAgainOnlyWhenWhatItShowsChanges)
{
    const QImage first = ui::renderView(map);
    auto* again = new ui::MapView(map->parentWidget());
    again->setGeometry(map->geometry());
    again->setCenter(kPeople, 13);
    again->show();
    ui::user::settle();
    EXPECT_EQ(ui::renderView(again), first) << "the same ground in a map opened anew";

    const QList<ui::MapView::GroundName> names = again->groundNames();
    again->setGroundNames({});
    const QImage unnamed = ui::renderView(again);
    EXPECT_NE(unnamed, first) << "no names, no names drawn";
    again->setGroundNames(names);
    EXPECT_EQ(ui::renderView(again), first);

    const quint64 streets = ui::MapView::streetPicturesDrawn();
    again->setGroundNames({});
    const QPointF middle(again->width() / 2.0, again->height() / 2.0);
    // A block of the main roads is 160 points at a whole zoom.
    again->setCenterCoordinate(again->convertPoint(middle + QPointF(160, -320)));
    EXPECT_EQ(ui::renderView(again), unnamed) << "moved by whole blocks, the streets look the same";
    again->setCenterCoordinate(again->convertPoint(middle + QPointF(37, 11)));
    EXPECT_NE(ui::renderView(again), unnamed) << "moved by part of a block, the streets move with it";
    EXPECT_EQ(ui::MapView::streetPicturesDrawn(), streets) << "no new streets at the same size and zoom";
    again->setGroundNames(names);

    again->setCenter(kPeople, 14);
    EXPECT_NE(ui::renderView(again), first) << "another zoom";
    EXPECT_EQ(ui::MapView::streetPicturesDrawn(), streets) << "every whole zoom lays out the same block of streets";
    again->setCenter(kPeople, 12.3);
    const QImage between = ui::renderView(again);
    EXPECT_EQ(ui::MapView::streetPicturesDrawn(), streets + 1) << "blocks of part of a pixel: a picture of the map";
    EXPECT_EQ(ui::renderView(again), between);
    EXPECT_EQ(ui::MapView::streetPicturesDrawn(), streets + 1);
    again->setCenter(kPeople, 13);
    again->resize(again->width(), again->height() - 40);
    const QImage shorter = ui::renderView(again);
    ASSERT_EQ(shorter.height(), first.height() - 40);
    EXPECT_NE(shorter, first.copy(0, 0, first.width(), shorter.height()).convertToFormat(shorter.format()))
        << "another size: the centre moved up, so did the ground";
}
