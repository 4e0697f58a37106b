#pragma once

#include "Common/TRVLocationFixRules.h"
#include "Common/TRVProcessWide.h"
#include "location/LocationSource.h"

#include <QObject>

#include <memory>

// The location tracker of the Hong Kong, Macau and Taiwan service-point
// screens: the same fix rules as the mainland tracker on the position of a
// hidden Google map view, writing the Google coordinates of the facade's
// location record. It does no reverse geocoding, posts nothing and has no
// reuse period: its start and stop requests are always obeyed.
class TRVGMapHelper : public QObject, public platform::LocationSourceDelegate
{
public:
    // The process-wide tracker (a test puts its own in place with ScopedShared).
    static TRVGMapHelper& getInstance();
    using ScopedShared = TRVProcessWide<TRVGMapHelper>::Scoped;

    // Takes a map view from the location kit in place now.
    TRVGMapHelper();

    // Start (true) or stop (false) the map view's position updates.
    void trackUserLocation(bool start);

    double userLatitude() const { return m_userLatitude; }
    double userLongitude() const { return m_userLongitude; }
    // True once a fix is accepted or tracking was stopped.
    bool isLocationRight() const { return m_isLocationRight; }
    bool isFristLocation() const { return m_fixRules.isFristLocation(); }

private:
    void locationUpdated(platform::LocationSource* source, const platform::GeoCoordinate& location) override;
    void takeUserCoordinate(const platform::GeoCoordinate& coordinate);

    std::unique_ptr<platform::LocationSource> m_mapView;
    TRVLocationFixRules m_fixRules;
    double m_userLatitude = 0;
    double m_userLongitude = 0;
    bool m_isLocationRight = false;
};
