#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace platform {

// A point as the map search service takes and gives it: single precision, as
// that service's points are, so callers see the same rounding as on the phone.
struct SearchPoint
{
    float latitude = 0;
    float longitude = 0;
    friend bool operator==(const SearchPoint&, const SearchPoint&) = default;
};

struct GeocodeSearchRequest
{
    int searchType = 5;
    QString address;
};

struct Geocode
{
    QString formattedAddress;
    QString province;
    QString city;
    QString district;
    QString citycode;
    QString adcode;
    SearchPoint location;
};

struct GeocodeSearchResponse
{
    QList<Geocode> geocodes; // empty when nothing was found
};

struct ReGeocodeSearchRequest
{
    int searchType = 6;
    SearchPoint location;
};

struct StreetNumber
{
    QString street;
    QString number;
};

struct AddressComponent
{
    QString country;
    QString countryCode; // the region database's: "CN", "HK", "MC", "TW", or two letters abroad
    QString province;
    QString city;
    QString district;
    QString township;
    QString neighborhood;
    QString building;
    QString citycode;
    QString adcode;
    StreetNumber streetNumber;
};

struct ReGeocode
{
    QString formattedAddress;
    std::optional<AddressComponent> addressComponent;
};

struct ReGeocodeSearchResponse
{
    std::optional<ReGeocode> regeocode;
};

struct NavigationSearchRequest
{
    enum SearchType
    {
        Driving = 10,
        Walking = 17
    };
    int searchType = Walking;
    SearchPoint origin;
    SearchPoint destination;
};

struct RouteStep
{
    QString instruction;
    int distance = 0; // metres
    int duration = 0; // seconds
    QList<SearchPoint> polyline;
};

struct RoutePath
{
    int distance = 0;
    int duration = 0;
    QList<RouteStep> steps;
};

struct Route
{
    SearchPoint origin;
    SearchPoint destination;
    QList<RoutePath> paths;
};

struct NavigationSearchResponse
{
    std::optional<Route> route;
};

} // namespace platform
