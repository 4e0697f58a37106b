#pragma once

#include "DelegatePointer.h"
#include "location/MapSearch.h"

#include <QObject>

#include <functional>

namespace platform {

class LocalMapSearch final : public QObject, public MapSearch
{
public:
    // Walking and driving speeds, metres a second, for the durations of routes.
    static constexpr double WalkingSpeed = 1.2;
    static constexpr double DrivingSpeed = 8.0;

    void setDelegate(MapSearchDelegate* delegate) override { m_delegate = delegate; }
    void geocodeSearch(const GeocodeSearchRequest& request) override;
    void reGeocodeSearch(const ReGeocodeSearchRequest& request) override;
    void navigationSearch(const NavigationSearchRequest& request) override;

    static GeocodeSearchResponse geocode(const GeocodeSearchRequest& request);
    static ReGeocodeSearchResponse reGeocode(const ReGeocodeSearchRequest& request);
    static NavigationSearchResponse route(const NavigationSearchRequest& request);

private:
    // Answers at the next turn of the main queue, to the delegate of that moment.
    void answer(std::function<void(MapSearchDelegate*)> call);
    void failLater(const QString& description);

    DelegatePointer<MapSearchDelegate> m_delegate;
};

} // namespace platform
