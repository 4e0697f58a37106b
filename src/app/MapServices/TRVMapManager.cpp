/*
 * Relays between one map search client and one delegate. Requests go to the client unchanged; its
 * answers come back through the private overrides, which pass them to whichever delegate is set at
 * that moment.
 */
#include "MapServices/TRVMapManager.h"

#include "Kits.h"

TRVMapManager::TRVMapManager()
{
    // The key is set on the service, while the client created from it belongs to this manager,
    // which becomes the client's delegate.
    platform::MapSearchService& service = platform::Kits::mapSearch();
    service.setApiKey(amapKey());
    m_mapSearch = service.createSearch();
    m_mapSearch->setDelegate(this);
}

// The search client goes with the manager, and with it any answer still on its way.
TRVMapManager::~TRVMapManager() = default;

// Returns no result: the outcome arrives later in onGeocodeSearchDone or searchRequestFailed.
void TRVMapManager::AMapGeocodeSearch(const platform::GeocodeSearchRequest& request)
{
    m_mapSearch->geocodeSearch(request);
}

void TRVMapManager::AMapReGoecodeSearch(const platform::ReGeocodeSearchRequest& request)
{
    m_mapSearch->reGeocodeSearch(request);
}

void TRVMapManager::AMapNavigationSearch(const platform::NavigationSearchRequest& request)
{
    m_mapSearch->navigationSearch(request);
}

void TRVMapManager::onGeocodeSearchDone(const platform::GeocodeSearchRequest& request,
                                        const platform::GeocodeSearchResponse& response)
{
    // With no delegate set, the answer is dropped.
    if (TRVMapDelegate* delegate = m_delegate.get())
        delegate->onGeocodeSearchDone(request, response);
}

void TRVMapManager::onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                                          const platform::ReGeocodeSearchResponse& response)
{
    if (TRVMapDelegate* delegate = m_delegate.get())
        delegate->onReGeocodeSearchDone(request, response);
}

void TRVMapManager::onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                           const platform::NavigationSearchResponse& response)
{
    if (TRVMapDelegate* delegate = m_delegate.get())
        delegate->onNavigationSearchDone(request, response);
}

// Only the error is passed on, without a request, so a delegate with several searches running is
// not told here which one failed.
void TRVMapManager::searchRequestFailed(const platform::Error& error)
{
    if (TRVMapDelegate* delegate = m_delegate.get())
        delegate->searchRequestFailed(error);
}
