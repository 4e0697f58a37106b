/*
 * Drives TRVMapHelper through a whole locate with fake kits: positions go in by the fake map view,
 * a reverse geocode request comes out, and the test answers it by hand. The first fix and the
 * accepted fix each send a search, but only the accepted one stops the view and starts the reuse
 * period. The answer fills the user location record, and then the notification is posted if a city
 * code is known. Time comes from the test clock, so the reuse period can be crossed without
 * waiting.
 */
#include "Common/TRVMapHelper.h"

#include "LocationTestSupport.h"
#include "MapServices/TRVMapManager.h"
#include "Persistence/TRVPersistentManager.h"

#include "Scheduler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using location_testing::base;
using location_testing::north;
using platform::GeoCoordinate;

namespace {

// Wraps an address in the answer a successful search gives. A default-made response, used further
// down, is the case with no address at all.
platform::ReGeocodeSearchResponse answerWith(const platform::AddressComponent& component)
{
    platform::ReGeocodeSearchResponse response;
    response.regeocode = platform::ReGeocode{QStringLiteral("formatted"), component};
    return response;
}

// A full address in which only the city code varies, so that a test can leave out just the part
// that decides whether a notification is posted.
platform::AddressComponent xuhui(const QString& citycode)
{
    platform::AddressComponent c;
    c.province = QStringLiteral("上海市");
    c.city = QStringLiteral("上海市");
    c.district = QStringLiteral("徐汇区");
    c.township = QStringLiteral("徐家汇街道");
    c.neighborhood = QStringLiteral("港汇");
    c.building = QStringLiteral("港汇广场");
    c.citycode = citycode;
    c.adcode = QStringLiteral("310104");
    c.streetNumber = {QStringLiteral("虹桥路"), QStringLiteral("1号")};
    return c;
}

// The fakes must be in place before the tracker asks for its map view and search, so `world` is
// declared first. The recorder starts listening before any test body runs and so misses no
// posting.
class MainlandTracker : public testing::Test
{
protected:
    platform::fakes::FakeLocationSource& mapView() { return *world.kits.location.sources().constFirst(); }
    // The search made last. This is the fixture tracker's own as long as the test makes no second
    // tracker.
    platform::fakes::FakeMapSearch& search() { return *world.kits.mapSearch.lastSearch(); }
    // Counts all requests since the tracker was made, so it does not start again with a new
    // tracking period.
    qsizetype reGeocodes() { return search().reGeocodeRequests().size(); }
    void move(const GeoCoordinate& to) { world.move(to); }

    // The first tracking period of the process up to an accepted fix at the base point.
    void acceptFixAtBase()
    {
        tracker.trackUserLocation(true);
        move(base());
        // At 12 m this is the first fix, which leaves the base point as the previous location. The
        // return to the base is therefore 0 m off and accepted, with two searches sent by then.
        move(north(base(), 12));
        move(base());
        ASSERT_TRUE(tracker.isLocationRight());
        ASSERT_FALSE(mapView().isUpdating());
    }

    location_testing::LocationWorld world;
    TRVMapHelper tracker;
    location_testing::NotificationRecorder located{TRVMapHelper::userLocationNotification()};
};

} // namespace

TEST_F(MainlandTracker, UsesItsOwnMapViewAndSearchWithTheMapKey)
{
    ASSERT_EQ(world.kits.location.sources().size(), 1);
    ASSERT_EQ(world.kits.mapSearch.searches().size(), 1);
    EXPECT_EQ(world.kits.mapSearch.apiKey(), TRVMapManager::amapKey());
    EXPECT_FALSE(mapView().isUpdating());
    EXPECT_FALSE(tracker.isLocationRight());
    EXPECT_TRUE(tracker.isFristLocation());
    EXPECT_FALSE(tracker.locationTime().has_value());

    // While this object lives, getInstance hands out the fixture's tracker.
    TRVMapHelper::ScopedShared shared(tracker);
    EXPECT_EQ(&TRVMapHelper::getInstance(), &tracker);
}

TEST_F(MainlandTracker, FirstPeriodTakesTheSecondUpdateThenAcceptsANearOne)
{
    tracker.trackUserLocation(true);
    EXPECT_TRUE(mapView().isUpdating());
    EXPECT_FALSE(tracker.isLocationRight());

    move(base());
    EXPECT_EQ(reGeocodes(), 0) << "the first update is only remembered";
    EXPECT_EQ(tracker.userLatitude(), 0);

    const GeoCoordinate second = north(base(), 12);
    move(second);
    EXPECT_EQ(tracker.userLatitude(), second.latitude);
    EXPECT_EQ(tracker.userLongitude(), second.longitude);
    ASSERT_EQ(reGeocodes(), 1);
    const platform::ReGeocodeSearchRequest& request = search().reGeocodeRequests().constLast();
    EXPECT_EQ(request.searchType, 6);
    // The search point holds single-precision numbers, so the expected values are narrowed in the
    // same way. The tracker's own coordinates above stay in double precision and compare exactly.
    EXPECT_EQ(request.location, (platform::SearchPoint{static_cast<float>(second.latitude),
                                                       static_cast<float>(second.longitude)}));
    EXPECT_TRUE(mapView().isUpdating()) << "tracking goes on after the first fix";
    EXPECT_FALSE(tracker.isLocationRight());
    // The first fix sets no time, so no reuse period runs until an update has been accepted.
    EXPECT_FALSE(tracker.locationTime().has_value());
    EXPECT_FALSE(tracker.isFristLocation());

    // Moves the clock on from the start of tracking, so that the time checked below can only be
    // that of the accepted update.
    testing_support::clock().advance(2500);
    const GeoCoordinate near = north(base(), 3); // 9 m from the first fix, 3 m from the first update
    move(near);
    EXPECT_TRUE(tracker.isLocationRight());
    EXPECT_FALSE(mapView().isUpdating());
    EXPECT_EQ(tracker.locationTime(), testing_support::clock().now());
    EXPECT_EQ(tracker.userLatitude(), near.latitude);
    ASSERT_EQ(reGeocodes(), 2);
    EXPECT_EQ(search().reGeocodeRequests().constLast().location.latitude, static_cast<float>(near.latitude));
    EXPECT_TRUE(located.objects.empty()) << "nothing is posted before the search answers";
}

TEST_F(MainlandTracker, AFarUpdateBecomesThePreviousLocation)
{
    tracker.trackUserLocation(true);
    move(base());
    move(north(base(), 12));
    // 30 m from the base point, so it is not accepted. It replaces the previous location and sends
    // no search, which is why the count stays at one.
    move(north(base(), 30));
    EXPECT_TRUE(mapView().isUpdating());
    EXPECT_FALSE(tracker.isLocationRight());
    EXPECT_EQ(reGeocodes(), 1);
    move(base()); // 30 m from the previous location now, however near the first update
    EXPECT_FALSE(tracker.isLocationRight());
    const GeoCoordinate settled = north(base(), 4.9);
    move(settled);
    EXPECT_TRUE(tracker.isLocationRight());
    EXPECT_EQ(tracker.userLatitude(), settled.latitude);
}

TEST(MainlandTrackerPeriod, AnAcceptedFixIsReusedForItsPeriod)
{
    // The period is open at its end: a start one millisecond before ReusePeriodMs is refused, and
    // one at exactly ReusePeriodMs is obeyed.
    const struct
    {
        const char* name;
        qint64 afterMs;
        bool obeyed;
    } cases[] = {
        {"100 s later", 100'000, false},
        {"just before the end", TRVMapHelper::ReusePeriodMs - 1, false},
        {"when the period ends", TRVMapHelper::ReusePeriodMs, true},
        {"long after", 3'600'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case: each period starts from a fresh tracker.
        location_testing::LocationWorld caseWorld;
        TRVMapHelper caseTracker;
        // The reference is good for the whole case, since the view goes only with its tracker at
        // the end of the loop body.
        platform::fakes::FakeLocationSource& view = *caseWorld.kits.location.sources().constFirst();
        caseTracker.trackUserLocation(true);
        caseWorld.move(base());
        caseWorld.move(north(base(), 12));
        caseWorld.move(base());
        ASSERT_TRUE(caseTracker.isLocationRight());

        testing_support::clock().advance(c.afterMs);
        caseTracker.trackUserLocation(true);
        // An obeyed start switches the view on and clears isLocationRight. A refused one leaves
        // both as the accepted fix left them.
        EXPECT_EQ(view.isUpdating(), c.obeyed);
        EXPECT_EQ(caseTracker.isLocationRight(), !c.obeyed);
        // The reuse period holds back starts only. A stop is carried out in every case and leaves
        // isLocationRight set.
        caseTracker.trackUserLocation(false);
        EXPECT_FALSE(view.isUpdating());
        EXPECT_TRUE(caseTracker.isLocationRight());
    }
}

TEST_F(MainlandTracker, ARegionChangeEndsThePeriod)
{
    acceptFixAtBase();
    // Well inside the period, as the 100 s case above shows, so a start obeyed below is owed to
    // the region change and not to time.
    testing_support::clock().advance(100'000);

    // Setting the country of the current region changes no region: the period holds.
    TRVPersistentManager::getInstance().setM_countryCode(0);
    tracker.trackUserLocation(true);
    EXPECT_FALSE(mapView().isUpdating());
    ASSERT_TRUE(tracker.locationTime().has_value());

    TRVPersistentManager::getInstance().setM_countryCode(2); // Hong Kong: region type 1
    // The time is cleared as soon as the region changes, before any new start. Without a time
    // there is no period left to refuse one.
    EXPECT_FALSE(tracker.locationTime().has_value());
    tracker.trackUserLocation(true);
    EXPECT_TRUE(mapView().isUpdating());
    EXPECT_FALSE(tracker.isLocationRight());

    // A later period measures its first update against the last previous
    // location: a position unchanged since then is accepted at once.
    move(base());
    EXPECT_TRUE(tracker.isLocationRight());
    EXPECT_FALSE(mapView().isUpdating());
    EXPECT_EQ(tracker.locationTime(), testing_support::clock().now());
    // Two searches came from acceptFixAtBase and one from this fix. The first-fix step is spent,
    // so the new period sends only one.
    EXPECT_EQ(reGeocodes(), 3);
}

TEST_F(MainlandTracker, AFailedLocateOnlySwitchesTheViewOff)
{
    tracker.trackUserLocation(true);
    move(base());
    // The failure arrives after one remembered update and before any fix, so there is no search
    // that could still lead to a posting.
    world.kits.location.fail();
    EXPECT_FALSE(mapView().isUpdating());
    EXPECT_FALSE(tracker.isLocationRight());
    EXPECT_FALSE(tracker.locationTime().has_value());
    EXPECT_EQ(reGeocodes(), 0);
    testing_support::clock().settle();
    EXPECT_TRUE(located.objects.empty());

    tracker.trackUserLocation(true);
    EXPECT_TRUE(mapView().isUpdating()) << "a failed locate leaves the tracker startable";
    // If the failure had cleared the previous location, this update would only be remembered and
    // the count would stay at zero. Being the second, it is the first fix however far it lies.
    move(north(base(), 40));
    EXPECT_EQ(reGeocodes(), 1) << "the previous location survived the failure";
}

TEST_F(MainlandTracker, TheRecordIsWrittenBeforeTheNotificationIsPosted)
{
    acceptFixAtBase();
    // A mark in a field that the answer also carries, as "310104": any write of the area code
    // would replace it.
    world.record().setAdcode(QStringLiteral("kept"));
    QString districtWhilePosted;
    double latitudeWhilePosted = 0;
    // Runs inside the posting, so it reads the record as an observer would find it. A record
    // written afterwards would still show an empty district and a latitude of 0 here.
    located.onPost = [&] {
        districtWhilePosted = world.record().district();
        latitudeWhilePosted = world.record().latitude();
    };

    ASSERT_TRUE(search().answerReGeocode(answerWith(xuhui(QStringLiteral("021")))));
    ASSERT_EQ(located.objects.size(), 1u);
    EXPECT_EQ(districtWhilePosted, QStringLiteral("徐汇区"));
    EXPECT_EQ(latitudeWhilePosted, base().latitude);

    const QVariant object = located.objects.front();
    ASSERT_EQ(object.typeId(), QMetaType::QVariantMap);
    const QVariantMap position = object.toMap();
    // A QVariantMap lists its keys in sorted order, so this comparison does not depend on the
    // order in which they were put in.
    EXPECT_EQ(position.keys(), (QStringList{"cityID", "latitude", "longitude"}));
    EXPECT_EQ(position.value("latitude").typeId(), QMetaType::Double);
    // Exact equality holds because the posted position is the fix in double precision, not the
    // narrowed point that was sent to the search.
    EXPECT_EQ(position.value("latitude").toDouble(), base().latitude);
    EXPECT_EQ(position.value("longitude").toDouble(), base().longitude);
    EXPECT_EQ(position.value("cityID").toString(), QStringLiteral("021"));
    EXPECT_EQ(tracker.userCityID(), QStringLiteral("021"));

    const TRVUserLocationInfo& record = world.record();
    EXPECT_EQ(record.province(), QStringLiteral("上海市"));
    EXPECT_EQ(record.city(), QStringLiteral("上海市"));
    EXPECT_EQ(record.township(), QStringLiteral("徐家汇街道"));
    EXPECT_EQ(record.neighborhood(), QStringLiteral("港汇"));
    EXPECT_EQ(record.building(), QStringLiteral("港汇广场"));
    EXPECT_EQ(record.citycode(), QStringLiteral("021"));
    EXPECT_EQ(record.street(), QStringLiteral("虹桥路"));
    EXPECT_EQ(record.number(), QStringLiteral("1号"));
    EXPECT_EQ(record.longitude(), base().longitude);
    EXPECT_EQ(record.adcode(), QStringLiteral("kept")) << "the trackers leave the area code alone";
    // The pair with the g prefix is written by the other tracker, TRVGMapHelper, and stays at 0
    // here.
    EXPECT_EQ(record.gLatitude(), 0);
}

TEST_F(MainlandTracker, AnAnswerWithoutCityCodeKeepsTheLastOne)
{
    platform::AddressComponent streetOnly;
    streetOnly.streetNumber = {QStringLiteral("虹桥路"), QString()};
    const struct
    {
        const char* name;
        platform::ReGeocodeSearchResponse answer;
        const char* district;
        const char* street;
    } cases[] = {
        {"a full answer", answerWith(xuhui(QStringLiteral("021"))), "徐汇区", "虹桥路"},
        {"an answer without city code", answerWith(xuhui(QString())), "徐汇区", "虹桥路"},
        {"an address without its parts", answerWith(streetOnly), "", "虹桥路"},
        {"no address at all", platform::ReGeocodeSearchResponse(), "", ""},
    };
    acceptFixAtBase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count of one below stands for this answer alone.
        located.objects.clear();
        // Put back before each answer, so that a field skipped for want of a part would still read
        // "old".
        world.record().setBuilding(QStringLiteral("old"));
        ASSERT_TRUE(search().answerReGeocode(c.answer));
        EXPECT_EQ(world.record().district(), QString::fromUtf8(c.district));
        EXPECT_EQ(world.record().street(), QString::fromUtf8(c.street));
        EXPECT_NE(world.record().building(), QStringLiteral("old")) << "missing parts are written empty";
        ASSERT_EQ(located.objects.size(), 1u);
        EXPECT_EQ(located.objects.front().toMap().value("cityID").toString(), QStringLiteral("021"));
        EXPECT_EQ(tracker.userCityID(), QStringLiteral("021"));
    }
}

TEST_F(MainlandTracker, WithoutAnyCityCodeTheRecordIsWrittenButNothingPosted)
{
    acceptFixAtBase();
    // The city code decides about the posting only. The address and the position go into the
    // record either way.
    ASSERT_TRUE(search().answerReGeocode(answerWith(xuhui(QString()))));
    EXPECT_TRUE(located.objects.empty());
    EXPECT_EQ(world.record().district(), QStringLiteral("徐汇区"));
    EXPECT_EQ(world.record().latitude(), base().latitude);

    // Unlike an answer without an address, which empties the fields, a failure leaves the record
    // as the last answer wrote it.
    world.kits.mapSearch.lastSearch()->fail(
        platform::Error(QStringLiteral("Search"), 1, QStringLiteral("x")));
    EXPECT_TRUE(located.objects.empty()) << "a failed search reaches nobody";
    EXPECT_EQ(world.record().district(), QStringLiteral("徐汇区"));
}

TEST_F(MainlandTracker, NeverCallsTheFacadeOrTheCentreOnceGone)
{
    // A second tracker beside the fixture's, so its search is now the last one made and is fetched
    // before anything else can make another.
    auto shortLived = std::make_unique<TRVMapHelper>();
    platform::fakes::FakeMapSearch* itsSearch = world.kits.mapSearch.lastSearch();
    shortLived->trackUserLocation(true);
    // Only the new tracker has been started, so the fixture's idle view takes neither of these
    // moves.
    world.move(base());
    world.move(north(base(), 12));
    ASSERT_EQ(itsSearch->reGeocodeRequests().size(), 1);
    // Ends the tracker in the middle of a locate, with its view updating and a request unanswered.
    // `itsSearch` points to nothing from here on and must not be used again.
    shortLived.reset();
    EXPECT_EQ(world.kits.location.sources().size(), 1) << "its map view went with it";
    EXPECT_EQ(world.kits.mapSearch.searches().size(), 1) << "and so did its search";
    // A region change reaches every observer still registered. Had the ended tracker left its own
    // behind, this call would run into a destroyed object.
    TRVPersistentManager::getInstance().setM_countryCode(2); // its region observation ended too
}
