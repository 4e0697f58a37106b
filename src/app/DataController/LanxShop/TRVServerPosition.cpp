/*
 * Converts positions between the application's WGS-84 and the server's datum, working on texts in
 * both directions. Each direction parses the pair, converts it and writes new texts only if the
 * point moved. For received points, sideOf() supplies the side of the border that the conversion
 * needs.
 */
#include "DataController/LanxShop/TRVServerPosition.h"

#include "location/Gazetteer.h"
#include "location/ServerDatum.h"

namespace {

std::optional<platform::GeoCoordinate> positionOf(const QString& longitude, const QString& latitude)
{
    bool lonOk = false;
    bool latOk = false;
    // The coordinate takes latitude first, the reverse of this function's parameters. Both texts
    // must parse as numbers, apart from surrounding spaces.
    const platform::GeoCoordinate at{latitude.trimmed().toDouble(&latOk), longitude.trimmed().toDouble(&lonOk)};
    if (!lonOk || !latOk || !at.isValid())
        return std::nullopt;
    return at;
}

// Six decimals, as the screens write a position: some 10 cm.
QString degreesText(double degrees)
{
    return QString::number(degrees, 'f', 6);
}

} // namespace

TRVServerPosition TRVServerPosition::sent(const QString& longitude, const QString& latitude)
{
    const std::optional<platform::GeoCoordinate> at = positionOf(longitude, latitude);
    if (!at)
        return {longitude, latitude};
    const platform::GeoCoordinate server = platform::serverFromWgs84(*at);
    // An unmoved point keeps its original texts, so "114.1" is not rewritten as "114.100000".
    if (server == *at)
        return {longitude, latitude};
    return {degreesText(server.longitude), degreesText(server.latitude)};
}

void TRVServerPosition::received(std::optional<QString>& longitude, std::optional<QString>& latitude,
                                 platform::ServerSide side)
{
    // Half a position cannot be converted, so if either text is missing the other stays as
    // received.
    if (!longitude || !latitude)
        return;
    const std::optional<platform::GeoCoordinate> at = positionOf(*longitude, *latitude);
    if (!at)
        return;
    const platform::GeoCoordinate wgs84 = platform::wgs84FromServer(*at, side);
    if (wgs84 == *at)
        return;
    // Both texts are replaced together, after the conversion has used the old pair, so the two
    // never end up in different datums.
    longitude = degreesText(wgs84.longitude);
    latitude = degreesText(wgs84.latitude);
}

platform::ServerSide TRVServerPosition::sideOf(const QVariantMap& reply, const std::optional<QString>& address)
{
    // The address is asked first, and a country found in it settles the side whatever the reply's
    // region says.
    if (address && !address->isEmpty()) {
        const platform::GazetteerChain named = platform::Gazetteer::bundled().placeNamedIn(*address);
        if (named.country)
            return named.country->id == QLatin1String("CN") ? platform::ServerSide::Mainland
                                                            : platform::ServerSide::Beyond;
    }
    // Reached when the address is missing, empty or names no known country.
    return platform::serverSideOfRegion(reply.value(QStringLiteral("region_code")).toString());
}
