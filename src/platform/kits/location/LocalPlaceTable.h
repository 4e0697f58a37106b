#pragma once

#include "location/MapSearchTypes.h"

#include <QList>

namespace platform {

// A few places of the mainland and Hong Kong, enough for the application's
// map searches to answer on a machine without the map service: a district
// with its province, city, codes and a central point. Hong Kong's places are
// named in traditional characters, as a map service there names them.
struct Place
{
    QString province;
    QString city;
    QString district;
    QString citycode;
    QString adcode;
    double latitude = 0;
    double longitude = 0;

    QString formattedAddress() const;
};

class LocalPlaceTable
{
public:
    LocalPlaceTable() = delete;

    static const QList<Place>& places();
    // The place an address names most precisely (district over city over
    // province); nullptr when it names none.
    static const Place* find(const QString& address);
    // The nearest place within `withinMeters`; nullptr when none is that near.
    static const Place* nearest(double latitude, double longitude, double withinMeters = 30000);
};

} // namespace platform
