#pragma once

#include "Error.h"
#include "location/MapSearchTypes.h"

// Receives the results of a TRVMapManager's searches, each with the request it
// answers, as the map search service delivers them. Override what you need.
// A failed search is told with its error; most delegates ignore it.
class TRVMapDelegate
{
public:
    virtual ~TRVMapDelegate() = default;

    virtual void onGeocodeSearchDone(const platform::GeocodeSearchRequest& request,
                                     const platform::GeocodeSearchResponse& response)
    {
        Q_UNUSED(request);
        Q_UNUSED(response);
    }
    virtual void onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                                       const platform::ReGeocodeSearchResponse& response)
    {
        Q_UNUSED(request);
        Q_UNUSED(response);
    }
    virtual void onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                        const platform::NavigationSearchResponse& response)
    {
        Q_UNUSED(request);
        Q_UNUSED(response);
    }
    virtual void searchRequestFailed(const platform::Error& error) { Q_UNUSED(error); }
};
