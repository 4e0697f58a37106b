#pragma once

#include "Common/TRVNotificationNames.h"

#include "Common/TRVLocationFixRules.h"
#include "Common/TRVProcessWide.h"
#include "MapServices/TRVMapDelegate.h"
#include "location/LocationSource.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TRVMapManager;

// The mainland location tracker: switches the location updates of a hidden
// map view on and off, takes a fix once an update lies within 4 whole metres
// of the previous one, reverse-geocodes it, writes the address parts into the
// facade's location record and then posts "TRVUserLocationNotification" with
// {"latitude", "longitude", "cityID"}.
//
// An accepted fix is reused for 300 s: start and stop requests within that
// time are ignored, until a region change ends the period. The home screens
// start tracking when they appear and stop it when the notification arrives.
class TRVMapHelper : public QObject, public platform::LocationSourceDelegate, public TRVMapDelegate
{
public:
    static constexpr qint64 ReusePeriodMs = 300'000;
    static QString userLocationNotification() { return TRVNotificationNames::UserLocation; }

    // The process-wide tracker (a test puts its own in place with ScopedShared).
    static TRVMapHelper& getInstance();
    using ScopedShared = TRVProcessWide<TRVMapHelper>::Scoped;

    // Takes a map view and a search client from the kits in place now.
    TRVMapHelper();
    ~TRVMapHelper() override;

    // Start (true) or stop (false); ignored while an accepted fix is less than 300 s old.
    void trackUserLocation(bool start);

    double userLatitude() const { return m_userLatitude; }
    double userLongitude() const { return m_userLongitude; }
    // The city code of the last reverse-geocode answer that had one.
    const QString& userCityID() const { return m_userCityID; }
    // True once a fix is accepted or tracking was stopped.
    bool isLocationRight() const { return m_isLocationRight; }
    bool isFristLocation() const { return m_fixRules.isFristLocation(); }
    // When the last fix was accepted, on the scheduler's monotonic clock (so a
    // change of the wall clock neither stretches nor ends the period).
    std::optional<qint64> locationTime() const { return m_locationTime; }

    void searchReGeocodeWithCoordinate(const platform::GeoCoordinate& coordinate);
    void regionTypeDidChanged();

private:
    // The map view's updates and the search answers.
    void locationUpdated(platform::LocationSource* source, const platform::GeoCoordinate& location) override;
    void locatingFailed(platform::LocationSource* source, const platform::Error& error) override;
    void onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                               const platform::ReGeocodeSearchResponse& response) override;
    void takeUserCoordinate(const platform::GeoCoordinate& coordinate);
    bool isInReusePeriod() const;

    std::unique_ptr<platform::LocationSource> m_mapView;
    std::unique_ptr<TRVMapManager> m_mapSearch;
    TRVLocationFixRules m_fixRules;
    double m_userLatitude = 0;
    double m_userLongitude = 0;
    QString m_userCityID;
    bool m_isLocationRight = false;
    std::optional<qint64> m_locationTime;
};
