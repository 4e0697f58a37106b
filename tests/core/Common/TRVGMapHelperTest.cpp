/*
 * Drives TRVGMapHelper with positions delivered through fake kits and checks what it writes to the
 * user location record. A position reaches the tracker only while its map view is updating. The
 * first usable one is remembered, the second is written as the first fix, and a later one within 5
 * m of the remembered position is accepted and ends the tracking. Nothing is searched or posted on
 * the way, and only the record's gLatitude and gLongitude are filled.
 */
#include "Common/TRVGMapHelper.h"
#include "Common/TRVMapHelper.h"

#include "LocationTestSupport.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <limits>

using location_testing::base;
using location_testing::north;
using platform::GeoCoordinate;

namespace {

// The world has to stand before the tracker, which takes its map view from the fake kits when it
// is made. Members end in reverse, so the tracker also goes before the fakes.
class GoogleTracker : public testing::Test
{
protected:
    platform::fakes::FakeLocationSource& mapView() { return *world.kits.location.sources().constFirst(); }
    void move(const GeoCoordinate& to) { world.move(to); }
    GeoCoordinate recorded() { return {world.record().gLatitude(), world.record().gLongitude()}; }

    location_testing::LocationWorld world;
    TRVGMapHelper tracker;
    location_testing::NotificationRecorder located{TRVMapHelper::userLocationNotification()};
};

} // namespace

TEST_F(GoogleTracker, TakesTheSecondUpdateThenAcceptsANearOneWithoutSearchingOrPosting)
{
    TRVGMapHelper::ScopedShared shared(tracker);
    ASSERT_EQ(&TRVGMapHelper::getInstance(), &tracker);
    tracker.trackUserLocation(true);
    EXPECT_TRUE(mapView().isUpdating());

    move(base());
    EXPECT_EQ(recorded(), GeoCoordinate());
    EXPECT_EQ(tracker.userLatitude(), 0);

    const GeoCoordinate second = north(base(), 60);
    move(second);
    EXPECT_EQ(recorded(), second);
    EXPECT_EQ(tracker.userLatitude(), second.latitude);
    EXPECT_EQ(tracker.userLongitude(), second.longitude);
    EXPECT_FALSE(tracker.isFristLocation());
    EXPECT_TRUE(mapView().isUpdating()) << "tracking goes on after the first fix";
    EXPECT_FALSE(tracker.isLocationRight());

    // This lies 4.9 m from the first update but 55.1 m from the fix at 60 m, so acceptance shows
    // that the remembered first update is the one measured against.
    const GeoCoordinate near = north(base(), 4.9);
    move(near);
    EXPECT_TRUE(tracker.isLocationRight());
    EXPECT_FALSE(mapView().isUpdating());
    EXPECT_EQ(recorded(), near);

    EXPECT_TRUE(world.kits.mapSearch.searches().isEmpty()) << "no reverse geocoding";
    EXPECT_TRUE(located.objects.empty()) << "no notification";
    EXPECT_EQ(world.record().latitude(), 0) << "the mainland coordinates are not this tracker's";
    EXPECT_TRUE(world.record().city().isEmpty());
}

TEST_F(GoogleTracker, AFarUpdateBecomesThePreviousLocation)
{
    tracker.trackUserLocation(true);
    move(base());
    move(north(base(), 60));
    move(north(base(), 5.0));
    EXPECT_FALSE(tracker.isLocationRight()) << "5.0 m is not near";
    EXPECT_EQ(recorded(), north(base(), 60));
    // The refused update at 5.0 m became the previous location, so this one is 4.5 m away from it.
    // Against the base point it would be 9.5 m and refused.
    move(north(base(), 9.5));
    EXPECT_TRUE(tracker.isLocationRight()) << "measured against the update before";
    EXPECT_EQ(recorded(), north(base(), 9.5));
}

TEST_F(GoogleTracker, StartAndStopAreAlwaysObeyed)
{
    tracker.trackUserLocation(true);
    // Three equal updates are the shortest way to an accepted fix: remembered, first fix, then
    // accepted at 0 m.
    move(base());
    move(base());
    move(base());
    ASSERT_TRUE(tracker.isLocationRight());

    // No reuse period, and a region change has nothing to end.
    tracker.trackUserLocation(true);
    EXPECT_TRUE(mapView().isUpdating());
    EXPECT_FALSE(tracker.isLocationRight());
    // A stop sets isLocationRight even though no update arrived in this period.
    tracker.trackUserLocation(false);
    EXPECT_FALSE(mapView().isUpdating());
    EXPECT_TRUE(tracker.isLocationRight());
    TRVPersistentManager::getInstance().setM_countryCode(2);
    tracker.trackUserLocation(true);
    EXPECT_TRUE(mapView().isUpdating());

    // The previous location survived the stop: an unchanged position is taken at once.
    const GeoCoordinate moved = north(base(), 2);
    move(moved);
    EXPECT_TRUE(tracker.isLocationRight());
    EXPECT_EQ(recorded(), moved);
}

TEST_F(GoogleTracker, AnUpdateWithoutAUsablePositionIsIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    tracker.trackUserLocation(true);
    // Neither NaN nor a latitude of 95 with a longitude of 200 is a position. Had one been
    // remembered, the base point would be the second update and be recorded.
    move({nan, nan});
    move({95, 200});
    move(base()); // still the first update of the process
    EXPECT_EQ(recorded(), GeoCoordinate());
    // One bad coordinate is enough to drop the update, and the pending first fix is not used up by
    // it.
    move({nan, base().longitude});
    EXPECT_TRUE(tracker.isFristLocation());
    move(north(base(), 1));
    EXPECT_EQ(recorded(), north(base(), 1));
}
