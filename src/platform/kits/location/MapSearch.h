#pragma once

#include "Error.h"
#include "location/MapSearchTypes.h"

#include <memory>

namespace platform {

// The map search service's answers, each with the request it answers.
class MapSearchDelegate
{
public:
    virtual ~MapSearchDelegate() = default;
    virtual void onGeocodeSearchDone(const GeocodeSearchRequest& request,
                                     const GeocodeSearchResponse& response)
    {
        Q_UNUSED(request);
        Q_UNUSED(response);
    }
    virtual void onReGeocodeSearchDone(const ReGeocodeSearchRequest& request,
                                       const ReGeocodeSearchResponse& response)
    {
        Q_UNUSED(request);
        Q_UNUSED(response);
    }
    virtual void onNavigationSearchDone(const NavigationSearchRequest& request,
                                        const NavigationSearchResponse& response)
    {
        Q_UNUSED(request);
        Q_UNUSED(response);
    }
    virtual void searchRequestFailed(const Error& error) { Q_UNUSED(error); }
};

// One client of the map search service: geocoding, reverse geocoding and
// routes. Answers arrive on the main thread, never inside the call that asked.
class MapSearch
{
public:
    virtual ~MapSearch() = default;

    virtual void setDelegate(MapSearchDelegate* delegate) = 0;
    virtual void geocodeSearch(const GeocodeSearchRequest& request) = 0;
    virtual void reGeocodeSearch(const ReGeocodeSearchRequest& request) = 0;
    virtual void navigationSearch(const NavigationSearchRequest& request) = 0;
};

class MapSearchService
{
public:
    virtual ~MapSearchService() = default;

    // The application's key for the map services.
    virtual void setApiKey(const QString& key) = 0;
    virtual QString apiKey() const = 0;
    virtual std::unique_ptr<MapSearch> createSearch() = 0;
};

} // namespace platform
