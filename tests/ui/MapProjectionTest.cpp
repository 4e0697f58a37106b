// The map's Web-Mercator arithmetic on its own: known points of the plane,
// the way back from a point to its coordinate, regions and fitting.
#include "map/MapProjection.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace {

using platform::GeoCoordinate;
using namespace ui::MapProjection;

// The plane is 256 points wide and high at zoom 0 and doubles with each level; x runs east from
// the date line and y runs south from the north edge. At zoom 2 it is 1024 points across, so the
// equator at -180 degrees lies at (0, 512). Longitude 90 at zoom 0 lies at 256 * 270 / 360 = 192.
TEST(MapProjectionTest, KnownPointsOfThePlane)
{
    struct Case
    {
        const char* name;
        GeoCoordinate coordinate;
        double zoom;
        QPointF expected;
    } cases[] = {
        {"origin at zoom 0", {0, 0}, 0, {128, 128}},
        {"origin at zoom 1", {0, 0}, 1, {256, 256}},
        {"date line west, equator", {0, -180}, 2, {0, 512}},
        {"north edge", {maxLatitude, 0}, 0, {128, 0}},
        {"south edge", {-maxLatitude, 0}, 0, {128, 256}},
        {"beyond the north edge is clamped to it", {89.9, 90}, 0, {192, 0}},
        // 45 degrees north lies at ln(tan(67.5°)) / (2π) of the world above the middle.
        {"45 north", {45, 0}, 0, {128, 128 - 256 * std::log(std::tan(M_PI * 67.5 / 180)) / (2 * M_PI)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPointF point = worldPoint(c.coordinate, c.zoom);
        EXPECT_NEAR(point.x(), c.expected.x(), 1e-6);
        EXPECT_NEAR(point.y(), c.expected.y(), 1e-6);
    }
}

TEST(MapProjectionTest, CoordinateToPointAndBack)
{
    // The latitudes stay within maxLatitude, because a clamped one cannot come back: 89.9 would
    // return as the edge. The last place checks the way back close to both the edge and the date
    // line.
    const GeoCoordinate places[] = {
        {31.2304, 121.4737}, {22.3120, 114.1710}, {-33.868, 151.2086}, {0, 0}, {60.1699, 24.9384},
        {-54.8019, -68.3030}, {84.9, -179.9},
    };
    // 9.5 checks that the scale also holds between whole levels.
    const double zooms[] = {3, 9.5, 14, 20};
    const QSizeF view(320, 504);
    // Places need not be in view to convert. Even the nearest one, 0.0263 degrees west of this
    // centre, is about 306 points away at zoom 14, past the half width of 160.
    const GeoCoordinate center{31.2, 121.5};
    for (const auto& place : places) {
        for (double zoom : zooms) {
            SCOPED_TRACE(QStringLiteral("%1,%2 at zoom %3").arg(place.latitude).arg(place.longitude).arg(zoom)
                             .toStdString());
            const auto back = coordinateAtWorldPoint(worldPoint(place, zoom), zoom);
            EXPECT_NEAR(back.latitude, place.latitude, 1e-9);
            EXPECT_NEAR(back.longitude, place.longitude, 1e-9);
            // The way through the view shifts the point by the centre's place on the plane and by
            // half the view, then undoes both, so it gets a looser tolerance than the direct way.
            const auto viaView = coordinateAtViewPoint(viewPoint(place, center, zoom, view), center, zoom, view);
            EXPECT_NEAR(viaView.latitude, place.latitude, 1e-7);
            EXPECT_NEAR(viaView.longitude, place.longitude, 1e-7);
        }
    }
}

TEST(MapProjectionTest, TheCentreIsTheMiddleOfTheViewAndNorthIsUp)
{
    const QSizeF view(320, 504);
    const GeoCoordinate center{22.54, 114.05};
    const QPointF middle = viewPoint(center, center, 14, view);
    // Half of 320 by 504.
    EXPECT_DOUBLE_EQ(middle.x(), 160);
    EXPECT_DOUBLE_EQ(middle.y(), 252);
    const QPointF north = viewPoint({22.55, 114.05}, center, 14, view);
    const QPointF east = viewPoint({22.54, 114.06}, center, 14, view);
    // y grows downwards, so north has the smaller value.
    EXPECT_LT(north.y(), middle.y());
    EXPECT_GT(east.x(), middle.x());
    // One zoom level more doubles every distance on screen.
    const QPointF eastCloser = viewPoint({22.54, 114.06}, center, 15, view);
    // Only the distance from the middle doubles, so the half width of 160 comes off first. A
    // hundredth of a degree is about 116.5 points at zoom 14 and 233 at zoom 15.
    EXPECT_NEAR(eastCloser.x() - 160, 2 * (east.x() - 160), 1e-6);
}

TEST(MapProjectionTest, ZoomFittingARegionShowsItWhole)
{
    struct Case
    {
        const char* name;
        ui::MapRegion region;
        QSizeF view;
    } cases[] = {
        {"a span of 0.01 degrees", {{31.23, 121.47}, 0.01, 0.01}, {320, 504}},
        {"a wide, flat region", {{30, 110}, 1, 20}, {320, 504}},
        {"a tall, narrow region", {{40, 116}, 8, 0.5}, {320, 504}},
        {"southern hemisphere", {{-33.86, 151.2}, 0.2, 0.2}, {320, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the region to a zoom and back to the region that zoom shows, so the two functions
        // are checked against each other.
        const double zoom = zoomFitting(c.region, c.view);
        const ui::MapRegion shown = regionFor(c.region.center, zoom, c.view);
        // The factor leaves room for rounding when a span fits its side exactly.
        EXPECT_GE(shown.longitudeDelta, c.region.longitudeDelta * 0.999);
        EXPECT_GE(shown.latitudeDelta, c.region.latitudeDelta * 0.999);
        // ...and not much more: the tighter span fills its side of the view.
        const bool widthDecides = shown.longitudeDelta / c.region.longitudeDelta
                                  < shown.latitudeDelta / c.region.latitudeDelta;
        // The smaller ratio belongs to the side that limits the zoom. For the flat region, 20
        // degrees of longitude fill the width while the height shows far more than its 1 degree,
        // so the width decides.
        const double ratio = widthDecides ? shown.longitudeDelta / c.region.longitudeDelta
                                          : shown.latitudeDelta / c.region.latitudeDelta;
        EXPECT_NEAR(ratio, 1.0, 0.02);
    }
}

TEST(MapProjectionTest, ZoomStaysWithinTheMapsLevels)
{
    // Fitting a millionth of a degree into 320 points would take a zoom of about 28.7, so the
    // upper limit answers instead.
    EXPECT_EQ(zoomFitting({{31, 121}, 0.000001, 0.000001}, {320, 504}), maxZoom);
    // The whole world across 320 points needs only log2(320 / 256), about 0.32, which the lower
    // limit replaces.
    EXPECT_EQ(zoomFitting({{0, 0}, 170, 360}, {320, 504}), minZoom);
    // A view with no size, as before it is laid out, fits no region and still gets a usable zoom.
    EXPECT_EQ(zoomFitting({{0, 0}, 1, 1}, {0, 0}), minZoom);
    EXPECT_EQ(clampZoom(25), maxZoom);
    EXPECT_EQ(clampZoom(-1), minZoom);
}

TEST(MapProjectionTest, RegionFittingHoldsEveryCoordinate)
{
    struct Case
    {
        const char* name;
        QList<GeoCoordinate> coordinates;
    } cases[] = {
        {"five service points in Shanghai",
         {{31.2304, 121.4737}, {31.2215, 121.5447}, {31.2400, 121.4900}, {31.2100, 121.4600}, {31.2350, 121.5200}}},
        {"two cities far apart", {{39.9288, 116.4164}, {22.5431, 114.0579}}},
        {"one point", {{22.3120, 114.1710}}},
        {"a line north to south", {{30.0, 120.0}, {31.0, 120.0}}},
        {"across the equator", {{-1.0, 100.0}, {1.5, 101.0}}},
    };
    const QSizeF view(320, 504);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto region = regionFitting(c.coordinates);
        // Ends the test here if there is no region, since the lines below read its value.
        ASSERT_TRUE(region.has_value());
        const double zoom = zoomFitting(*region, view);
        for (const auto& coordinate : c.coordinates) {
            // Uses the same centre and view as the fitted zoom; with another centre the points
            // could fall outside. Points right on the border count as held.
            const QPointF at = viewPoint(coordinate, region->center, zoom, view);
            EXPECT_GE(at.x(), 0);
            EXPECT_LE(at.x(), view.width());
            EXPECT_GE(at.y(), 0);
            EXPECT_LE(at.y(), view.height());
        }
    }
    // No coordinates give no region, so callers have to check before reading one.
    EXPECT_FALSE(regionFitting({}).has_value());
    // One point is not a region of no size: it gets the smallest span.
    const auto single = regionFitting({{22.3, 114.1}});
    EXPECT_DOUBLE_EQ(single->latitudeDelta, 0.005);
    EXPECT_DOUBLE_EQ(single->longitudeDelta, 0.005);
    EXPECT_NEAR(single->center.latitude, 22.3, 1e-9);
}

} // namespace
