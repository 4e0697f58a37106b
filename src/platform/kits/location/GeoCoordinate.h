#pragma once

namespace platform {

// A position in degrees, WGS-84: the application's one datum, a receiver's and the gazetteer's.
// The server's datum is spoken only on the wire (location/ServerDatum.h).
struct GeoCoordinate
{
    double latitude = 0;
    double longitude = 0;

    bool isValid() const;
    friend bool operator==(const GeoCoordinate&, const GeoCoordinate&) = default;
};

// The great-circle distance in metres between two positions.
double distanceInMeters(const GeoCoordinate& from, const GeoCoordinate& to);

} // namespace platform
