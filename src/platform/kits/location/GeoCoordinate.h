#pragma once

namespace platform {

// A position in degrees (WGS-84 or the map service's own datum: the kits do not convert).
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
