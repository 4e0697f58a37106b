#include "location/ServerDatum.h"

#include "location/Gazetteer.h"
#include "location/PlaceTables.h"

#include <QString>

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// The constants of the published formula: Krasovsky 1940's semi-major axis and eccentricity squared.
constexpr double kKrasovskyAxis = 6378245.0;
constexpr double kKrasovskyEccentricity2 = 0.00669342162296594323;
constexpr double kPi = std::numbers::pi;

double shiftNorthward(double x, double y)
{
    double d = -100.0 + 2.0 * x + 3.0 * y + 0.2 * y * y + 0.1 * x * y + 0.2 * std::sqrt(std::abs(x));
    d += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
    d += (20.0 * std::sin(y * kPi) + 40.0 * std::sin(y / 3.0 * kPi)) * 2.0 / 3.0;
    d += (160.0 * std::sin(y / 12.0 * kPi) + 320.0 * std::sin(y * kPi / 30.0)) * 2.0 / 3.0;
    return d;
}

double shiftEastward(double x, double y)
{
    double d = 300.0 + x + 2.0 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::abs(x));
    d += (20.0 * std::sin(6.0 * x * kPi) + 20.0 * std::sin(2.0 * x * kPi)) * 2.0 / 3.0;
    d += (20.0 * std::sin(x * kPi) + 40.0 * std::sin(x / 3.0 * kPi)) * 2.0 / 3.0;
    d += (150.0 * std::sin(x / 12.0 * kPi) + 300.0 * std::sin(x / 30.0 * kPi)) * 2.0 / 3.0;
    return d;
}

bool inMainland(const GazetteerChain& chain)
{
    return chain.country && chain.country->id == QLatin1String(kMainlandCountryId);
}

// Most of the mainland, and the world away from it, is told by the cell the point falls in, as
// the build found it in the gazetteer: only a point near a line waits for the gazetteer itself.
bool inMainland(const GeoCoordinate& wgs84)
{
    static const QByteArray cells = bundledMainlandCells();
    const int cell = Gazetteer::cellAt(wgs84.latitude, wgs84.longitude);
    if (cell < 0)
        return false;
    if (cell < cells.size() && cells.at(cell) != '?')
        return cells.at(cell) == 'Y';
    return inMainland(Gazetteer::bundled().placeAt(wgs84.latitude, wgs84.longitude));
}

} // namespace

GeoCoordinate gcj02FromWgs84(const GeoCoordinate& wgs84)
{
    const double x = wgs84.longitude - 105.0;
    const double y = wgs84.latitude - 35.0;
    const double radLat = wgs84.latitude / 180.0 * kPi;
    double magic = std::sin(radLat);
    magic = 1 - kKrasovskyEccentricity2 * magic * magic;
    const double sqrtMagic = std::sqrt(magic);
    const double dLat = shiftNorthward(x, y) * 180.0 /
                        ((kKrasovskyAxis * (1 - kKrasovskyEccentricity2)) / (magic * sqrtMagic) * kPi);
    const double dLon = shiftEastward(x, y) * 180.0 / (kKrasovskyAxis / sqrtMagic * std::cos(radLat) * kPi);
    return {wgs84.latitude + dLat, wgs84.longitude + dLon};
}

GeoCoordinate wgs84FromGcj02(const GeoCoordinate& gcj02)
{
    // The shift changes slowly from place to place: each step moves the guess back by what its
    // image misses, and a few steps take the miss below 1e-7 degrees (about a centimetre).
    constexpr double kClose = 1e-7;
    GeoCoordinate guess = gcj02;
    for (int step = 0; step < 30; ++step) {
        const GeoCoordinate image = gcj02FromWgs84(guess);
        const double missLat = image.latitude - gcj02.latitude;
        const double missLon = image.longitude - gcj02.longitude;
        guess.latitude -= missLat;
        guess.longitude -= missLon;
        if (std::abs(missLat) < kClose && std::abs(missLon) < kClose)
            break;
    }
    return guess;
}

GeoCoordinate serverFromWgs84(const GeoCoordinate& wgs84)
{
    return wgs84.isValid() && inMainland(wgs84) ? gcj02FromWgs84(wgs84) : wgs84;
}

GeoCoordinate wgs84FromServer(const GeoCoordinate& server, ServerSide side)
{
    if (!server.isValid())
        return server;
    // No mainland point is sent as a text whose reading turned back lies outside the mainland.
    const GeoCoordinate unshifted = wgs84FromGcj02(server);
    if (!inMainland(unshifted))
        return server;
    if (side == ServerSide::Mainland)
        return unshifted;
    // A point known to lie beyond stands as it is, unless a mainland district's own outline holds
    // it there: only a mainland point in the server's datum reads so (a Beijing point that a Hong
    // Kong member follows). The outline alone, with no reach past it, so that a neighbour's point
    // in the gap between two simplified borders is not taken for the mainland's.
    const GazetteerChain standing = Gazetteer::bundled().placeHolding(server.latitude, server.longitude);
    return standing.district && inMainland(standing) ? unshifted : server;
}

ServerSide serverSideOfRegion(const QString& regionCode)
{
    return regionCode.isEmpty() || regionCode == QLatin1String("CN") ? ServerSide::Mainland : ServerSide::Beyond;
}

} // namespace platform
