/*
 * Drives location services on a shared test clock and checks what their sources tell a delegate.
 * The recorder turns each callback into a line of text stamped with the milliseconds since it was
 * made, so a whole run is compared as a list of strings. A test switches sources on, advances the
 * clock by hand and reads the list; the replayed receiver alone is waited for in real time. Other
 * tests check distances and valid ranges, the text form of a fix, and which service or library the
 * process ends up with.
 */
#include "Scheduler.h"
#include "TestSupport.h"
#include "fakes/FakeLocationService.h"
#include "location/GeoCoordinate.h"
#include "location/LocalLocationService.h"
#include "location/PositioningLocationService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

class Fixes : public QObject, public LocationSourceDelegate
{
public:
    void locationUpdated(LocationSource*, const GeoCoordinate& location) override
    {
        // Doubles are printed with QString's default of six significant digits: 121.4737 is
        // recorded as 121.474 and 113.9304 as 113.93. Expected strings have to be written in that
        // rounded form.
        events << QStringLiteral("%1 fix %2,%3")
                      .arg(testing_support::clock().now() - origin)
                      .arg(location.latitude)
                      .arg(location.longitude);
        // Runs last, once the event is recorded, because the hook may destroy the source that is
        // calling; nothing here touches the source afterwards.
        if (afterFix)
            afterFix();
    }
    void locatingFailed(LocationSource*, const Error& error) override
    {
        events
            << QStringLiteral("%1 failed %2").arg(testing_support::clock().now() - origin).arg(error.code());
    }

    const qint64 origin = testing_support::clock().now();
    QStringList events;
    std::function<void()> afterFix;
};

// Two sources of one service, each told to its own listener.
template <class Service> struct TwoSources
{
    std::unique_ptr<LocationSource> sourceFor(Fixes& fixes)
    {
        std::unique_ptr<LocationSource> source = service.createSource();
        source->setDelegate(&fixes);
        return source;
    }

    // The order of these members matters. Service and listeners are built before the sources that
    // need them, and destruction runs backwards, so the sources go while their delegates and
    // service still exist. Service may also be a reference type, in which case the caller keeps
    // the service alive.
    Service service;
    Fixes firstFixes;
    Fixes secondFixes;
    std::unique_ptr<LocationSource> first = sourceFor(firstFixes);
    std::unique_ptr<LocationSource> second = sourceFor(secondFixes);
};

} // namespace

TEST(GeoCoordinate, DistancesOnTheEarthsMeanSphere)
{
    // Length of one degree along a great circle. The pole to pole row follows from it: 180 ×
    // 111195.0802 = 20015114.44.
    constexpr double metresPerDegree = 111195.0802;
    const struct
    {
        GeoCoordinate from;
        GeoCoordinate to;
        double metres;
        // Allowed error in metres, scaled to the row. At 60° north, 0.001° of longitude gives
        // 0.001 × 111195.08 × cos 60° = 55.5975, which needs a tighter bound than the city to city
        // row with its 1 metre.
        double tolerance;
    } cases[] = {
        {{31.2304, 121.4737}, {31.2304, 121.4737}, 0, 1e-9},
        {{0, 0}, {1, 0}, metresPerDegree, 0.01},
        {{0, 0}, {0, 1}, metresPerDegree, 0.01},
        {{60, 0}, {60, 0.001}, 55.5975, 0.001},           // a degree of longitude is half as long at 60°
        {{0, 179.5}, {0, -179.5}, metresPerDegree, 0.01}, // across the date line, not around the earth
        {{90, 0}, {-90, 0}, 20015114.44, 0.01},
        {{31.2304, 121.4737}, {31.2304 + 4.9 / metresPerDegree, 121.4737}, 4.9, 1e-6},
        {{31.2304, 121.4737}, {39.9042, 116.4074}, 1067311.6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.latitude << "," << c.from.longitude << " to "
                                        << c.to.latitude << "," << c.to.longitude);
        EXPECT_NEAR(distanceInMeters(c.from, c.to), c.metres, c.tolerance);
        EXPECT_NEAR(distanceInMeters(c.to, c.from), c.metres, c.tolerance);
    }
}

TEST(GeoCoordinate, OnlyPointsOnTheEarthAreValid)
{
    // NaN compares false with everything, so a check that only rejects values below or above the
    // limits would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        GeoCoordinate point;
        bool valid;
    } cases[] = {
        {{0, 0}, true},       {{90, 180}, true}, {{-90, -180}, true}, {{90.0001, 0}, false},
        {{0, -180.5}, false}, {{nan, 0}, false}, {{0, inf}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.latitude << "," << c.point.longitude);
        EXPECT_EQ(c.point.isValid(), c.valid);
    }
}

TEST(LocalLocation, ReadsTheFixItIsGiven)
{
    const GeoCoordinate shanghai = LocalLocationService::defaultFix();
    const struct
    {
        const char* text;
        // Three outcomes: a coordinate when the text is a valid pair, no value for the word none
        // in small or capital letters, and the default fix for text that cannot be read. Out of
        // range counts as unreadable, so 91,0 gives the default instead of an invalid point.
        std::optional<GeoCoordinate> fix;
    } cases[] = {
        {"22.3120,114.1710", GeoCoordinate{22.3120, 114.1710}},
        {" 39.9288 , 116.4164 ", GeoCoordinate{39.9288, 116.4164}},
        {"-33.868,151.2086", GeoCoordinate{-33.868, 151.2086}},
        {"none", std::nullopt},
        {"NONE", std::nullopt},
        {"", shanghai},
        {"Shanghai", shanghai},
        {"91,0", shanghai},
        {"1,2,3", shanghai},
        {"1;2", shanghai},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalLocationService::parseFix(QString::fromUtf8(c.text)), c.fix);
    }
}

TEST(LocalLocation, ReportsTheFixAtOnceAndEveryPeriodWhileOn)
{
    LocalLocationService service;
    Fixes fixes;
    std::unique_ptr<LocationSource> source = service.createSource();
    source->setDelegate(&fixes);
    // Time passes while the source is off, which leaves on at 5000; the stamps expected below
    // start there.
    testing_support::clock().advance(5000);
    EXPECT_TRUE(fixes.events.isEmpty()); // off: nothing
    fixes.events.clear();

    const qint64 on = testing_support::clock().now() - fixes.origin;
    source->setUpdating(true);
    EXPECT_TRUE(fixes.events.isEmpty()); // never inside the switch
    // Yields three reports, at 0, 1000 and 2000 after the switch, as both ends of the span count.
    // The new fix set next is not reported by itself; it waits for the report at 3000.
    testing_support::clock().advance(2 * LocalLocationService::UpdateMs);
    service.setFix(GeoCoordinate{22.5333, 113.9304});
    testing_support::clock().advance(LocalLocationService::UpdateMs);
    service.setFix(std::nullopt);
    testing_support::clock().advance(LocalLocationService::UpdateMs);
    source->setUpdating(false);
    testing_support::clock().advance(10 * LocalLocationService::UpdateMs);

    const auto at = [on](qint64 ms) { return QString::number(on + ms); };
    EXPECT_EQ(fixes.events, (QStringList{at(0) + QStringLiteral(" fix 31.2304,121.474"),
                                         at(1000) + QStringLiteral(" fix 31.2304,121.474"),
                                         at(2000) + QStringLiteral(" fix 31.2304,121.474"),
                                         at(3000) + QStringLiteral(" fix 22.5333,113.93"),
                                         at(4000) + QStringLiteral(" failed 1")}));
    // A failed report does not erase the last known position.
    EXPECT_EQ(source->location(), (GeoCoordinate{22.5333, 113.9304}));
}

TEST(LocalLocation, SourcesSwitchOnTheirOwnAndMayBeDestroyedByTheirDelegate)
{
    TwoSources<LocalLocationService> two;
    two.first->setUpdating(true);
    two.second->setUpdating(true);
    two.second->setUpdating(false);                       // switched off before its first report
    // The source is destroyed while its own call to the delegate is still running, so whoever
    // makes that call must not touch the source after it returns. One event over five periods
    // shows that the periodic reports ended with it.
    two.firstFixes.afterFix = [&] { two.first.reset(); }; // a screen that closes its map on the first fix
    testing_support::clock().advance(5 * LocalLocationService::UpdateMs);
    EXPECT_EQ(two.firstFixes.events.size(), 1);
    EXPECT_TRUE(two.secondFixes.events.isEmpty());
    EXPECT_EQ(two.first, nullptr);
}

TEST(FakeLocation, MovesOnlyTheSourcesThatAreOn)
{
    TwoSources<fakes::FakeLocationService> two;
    two.first->setUpdating(true);
    EXPECT_EQ(two.service.sources().size(), 2);
    EXPECT_EQ(two.service.updatingSources(),
              QList<fakes::FakeLocationSource*>{static_cast<fakes::FakeLocationSource*>(two.first.get())});

    // The fake reports inside the call, without the clock moving, hence the stamps of 0.
    two.service.deliver({31.2304, 121.4737});
    two.service.fail();
    EXPECT_EQ(two.firstFixes.events,
              (QStringList{QStringLiteral("0 fix 31.2304,121.474"), QStringLiteral("0 failed 1")}));
    EXPECT_TRUE(two.secondFixes.events.isEmpty());
    EXPECT_FALSE(two.second->location().has_value());

    two.firstFixes.afterFix = [&] { two.second.reset(); }; // one source's delegate destroys another
    two.second->setUpdating(true);
    // The service is delivering to its sources when one of them disappears, so delivery must cope
    // with the set changing under it. Just the first source is left.
    two.service.deliver({31.2305, 121.4737});
    EXPECT_EQ(two.service.sources().size(), 1);
}

namespace {

// A source of Qt Positioning's NMEA plugin replaying `file` of the fixtures.
std::unique_ptr<PositioningLocationService> recorded(const char* file, std::optional<GeoCoordinate> fallback)
{
    // Null comes back when the plugin cannot make a source, so callers test the result before
    // using it. Without a fallback, a fix can come only from the recording.
    return PositioningLocationService::fromPlugin(
        QStringLiteral("nmea"),
        {{QStringLiteral("nmea.source"), testing_support::fixture(QStringLiteral("platform/fixtures/") + QLatin1String(file))}},
        fallback);
}

} // namespace

// A receiver's recorded sentences, read by Qt Positioning's NMEA plugin: the
// fix reaches every source switched on, as it comes, and a source switched on
// later reports the last one at once and every period after.
TEST(PositioningLocation, FixesOfTheQtSourceReachEverySourceThatIsOn)
{
    const std::unique_ptr<PositioningLocationService> service = recorded("wu-kai-sha.nmea", std::nullopt);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->sourceName(), QStringLiteral("nmea"));
    TwoSources<LocationService&> two{*service};
    two.first->setUpdating(true);
    // The sentences come in real time: waited for as an event, with room to spare.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !two.firstFixes.events.isEmpty(); }, 20'000));
    EXPECT_EQ(two.firstFixes.events.first().section(u' ', 1), QStringLiteral("fix 22.429,114.244"));
    const GeoCoordinate wuKaiSha{22.4290, 114.2435};
    ASSERT_TRUE(two.first->location());
    // The recorded text is rounded to six digits, too coarse for this check; the distance holds
    // the position to a centimetre.
    EXPECT_LT(distanceInMeters(*two.first->location(), wuKaiSha), 0.01);
    EXPECT_TRUE(two.secondFixes.events.isEmpty()) << "switched off: nothing";

    two.second->setUpdating(true);
    testing_support::clock().advance(0);
    ASSERT_EQ(two.secondFixes.events.size(), 1) << "the last fix at once";
    testing_support::clock().advance(PositioningLocationService::UpdateMs);
    EXPECT_EQ(two.secondFixes.events.size(), 2) << "and again a period later";
    two.first->setUpdating(false);
    two.second.reset();
    ASSERT_TRUE(service->fix());
    EXPECT_LT(distanceInMeters(*service->fix(), wuKaiSha), 0.01);
}

// A desktop source that never fixes (nothing behind it, a receiver without
// sky): with a fallback, the sources report it once the first fix is overdue;
// without one, they keep waiting.
TEST(PositioningLocation, ASilentSourceFallsBackAfterItsAllowance)
{
    const GeoCoordinate shanghai = LocalLocationService::defaultFix();
    for (const bool fallback : {true, false}) {
        SCOPED_TRACE(fallback ? "with a fallback" : "without");
        const std::unique_ptr<PositioningLocationService> service =
            recorded("no-fix.nmea", fallback ? std::optional(shanghai) : std::nullopt);
        ASSERT_NE(service, nullptr);
        Fixes fixes;
        std::unique_ptr<LocationSource> source = service->createSource();
        source->setDelegate(&fixes);
        source->setUpdating(true);
        // Stops one millisecond short of the allowance, so the next advance crosses it by 1 and
        // then covers one period: a report at the end of the allowance and another a period later.
        testing_support::clock().advance(PositioningLocationService::FirstFixAllowanceMs - 1);
        EXPECT_TRUE(fixes.events.isEmpty());
        testing_support::clock().advance(1 + PositioningLocationService::UpdateMs);
        if (!fallback) {
            EXPECT_TRUE(fixes.events.isEmpty());
            EXPECT_EQ(service->fix(), std::nullopt);
            continue;
        }
        ASSERT_GE(fixes.events.size(), 2) << "at the allowance's end, then every period";
        EXPECT_EQ(fixes.events.first(),
                  QStringLiteral("%1 fix 31.2304,121.474").arg(PositioningLocationService::FirstFixAllowanceMs));
        for (const QString& event : fixes.events)
            EXPECT_EQ(event.section(u' ', 1), QStringLiteral("fix 31.2304,121.474"));
        EXPECT_EQ(service->fix(), shanghai);
    }
}

// Run alone, in a process of its own, by the test below: the kits load
// nothing of Qt Positioning until a position source of it is made.
TEST(PositioningLibrary, DISABLED_Probe)
{
    // What is loaded belongs to the whole process, so the checks hold only if nothing before them
    // has loaded the library. The DISABLED_ prefix keeps GoogleTest from running this along with
    // the other tests. The local source comes first to show that it works without the library.
    LocalLocationService local;
    std::unique_ptr<LocationSource> fixed = local.createSource();
    fixed->setUpdating(true);
    testing_support::clock().advance(0);
    EXPECT_FALSE(positioningEngineLoaded());
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("libQt6Positioning")));
    EXPECT_FALSE(testing_support::libraryMapped(QStringLiteral("trv_positioning")));

    ASSERT_NE(recorded("wu-kai-sha.nmea", std::nullopt), nullptr);
    EXPECT_TRUE(positioningEngineLoaded());
    EXPECT_TRUE(testing_support::libraryMapped(QStringLiteral("libQt6Positioning")));
}

TEST(PositioningLibrary, IsLoadedOnlyWhenTheFirstPositionSourceIsMade)
{
    QString output;
    // The name must match the probe's suite and test name; renaming one means renaming the other.
    // The child's output is shown when it fails.
    EXPECT_TRUE(testing_support::passesInOwnProcess(QStringLiteral("PositioningLibrary.DISABLED_Probe"), &output))
        << output.toStdString();
}

// Without the library the program goes on with the fixed point: no plugin's
// source can be made, and the application's choice is the local service.
TEST(PositioningLibrary, MissingLeavesTheFixedPoint)
{
    ASSERT_FALSE(qEnvironmentVariableIsSet("TRELVO_LOCATION"));
    // Set before this test first tries to make a source, so that loading is attempted with a path
    // meant to lead nowhere.
    setPositioningLibraryPaths({testing_support::homeFolder() + QStringLiteral("/no-such-positioning-library.so")});
    EXPECT_EQ(recorded("wu-kai-sha.nmea", std::nullopt), nullptr);
    EXPECT_TRUE(PositioningLocationService::availableSources().isEmpty());
    const std::unique_ptr<LocationService> chosen = PositioningLocationService::fromEnvironment();
    EXPECT_NE(dynamic_cast<LocalLocationService*>(chosen.get()), nullptr);
    EXPECT_FALSE(positioningEngineLoaded());
    setPositioningLibraryPaths({});
}

// The application's choice: a fix set in TRELVO_LOCATION wins (the test
// programs run without one); else the desktop's source, where Qt Positioning
// has one; else the fixed point.
TEST(PositioningLocation, TheEnvironmentChoosesTheDesktopsSourceWhereThereIsOne)
{
    ASSERT_FALSE(qEnvironmentVariableIsSet("TRELVO_LOCATION"));
    const std::unique_ptr<LocationService> chosen = PositioningLocationService::fromEnvironment();
    const QStringList sources = PositioningLocationService::availableSources();
    // The outcome depends on the machine, so both branches are valid: without a source the choice
    // must be the local service, otherwise one of the listed sources.
    if (sources.isEmpty()) {
        EXPECT_NE(dynamic_cast<LocalLocationService*>(chosen.get()), nullptr);
        return;
    }
    auto* measured = dynamic_cast<PositioningLocationService*>(chosen.get());
    ASSERT_NE(measured, nullptr) << sources.join(u' ').toStdString();
    EXPECT_TRUE(sources.contains(measured->sourceName()));
}
