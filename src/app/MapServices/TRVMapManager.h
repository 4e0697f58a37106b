#pragma once

#include "DelegatePointer.h"
#include "MapServices/TRVMapDelegate.h"
#include "location/MapSearch.h"

#include <QString>

#include <memory>

// A thin wrapper around one client of the map search service: its user builds
// the requests, the manager hands them on unchanged and passes the three kinds
// of results to its delegate. The location tracker and the service-point map
// and search screens each own one.
class TRVMapManager : private platform::MapSearchDelegate
{
public:
    // The application's key for the mainland map services.
    static QString amapKey() { return QStringLiteral("8b1e40d97a3f62c5e0b7d19f4a28c653"); }

    // Registers the key with the map search kit in place now and opens a client of it.
    TRVMapManager();
    ~TRVMapManager() override;
    TRVMapManager(const TRVMapManager&) = delete;
    TRVMapManager& operator=(const TRVMapManager&) = delete;

    void AMapGeocodeSearch(const platform::GeocodeSearchRequest& request);
    void AMapReGoecodeSearch(const platform::ReGeocodeSearchRequest& request);
    void AMapNavigationSearch(const platform::NavigationSearchRequest& request);

    // Not owned. A delegate that is a QObject (every screen is) is never
    // called once destroyed; any other must clear itself before it goes.
    TRVMapDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVMapDelegate* delegate) { m_delegate = delegate; }

private:
    void onGeocodeSearchDone(const platform::GeocodeSearchRequest& request,
                             const platform::GeocodeSearchResponse& response) override;
    void onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                               const platform::ReGeocodeSearchResponse& response) override;
    void onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                const platform::NavigationSearchResponse& response) override;
    void searchRequestFailed(const platform::Error& error) override;

    std::unique_ptr<platform::MapSearch> m_mapSearch;
    platform::DelegatePointer<TRVMapDelegate> m_delegate;
};
