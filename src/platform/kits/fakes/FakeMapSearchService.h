#pragma once

#include "DelegatePointer.h"
#include "fakes/LiveObjects.h"
#include "location/MapSearch.h"

#include <QObject>

namespace platform::fakes {

// A map search client the test answers: requests are recorded, and each
// answer goes at once to the delegate with the latest request of its kind.
class FakeMapSearch final : public QObject, public MapSearch
{
public:
    void setDelegate(MapSearchDelegate* delegate) override { m_delegate = delegate; }
    void geocodeSearch(const GeocodeSearchRequest& request) override { m_geocodes.append(request); }
    void reGeocodeSearch(const ReGeocodeSearchRequest& request) override { m_reGeocodes.append(request); }
    void navigationSearch(const NavigationSearchRequest& request) override { m_routes.append(request); }

    const QList<GeocodeSearchRequest>& geocodeRequests() const { return m_geocodes; }
    const QList<ReGeocodeSearchRequest>& reGeocodeRequests() const { return m_reGeocodes; }
    const QList<NavigationSearchRequest>& navigationRequests() const { return m_routes; }

    // Each answers the latest request of its kind; false when there was none.
    bool answerGeocode(const GeocodeSearchResponse& response);
    bool answerReGeocode(const ReGeocodeSearchResponse& response);
    bool answerNavigation(const NavigationSearchResponse& response);
    // Answers the geocoding request at `index` (oldest first), as a slow
    // service does after a later one; false when there is none there.
    bool answerGeocodeAt(int index, const GeocodeSearchResponse& response);
    void fail(const Error& error);

private:
    DelegatePointer<MapSearchDelegate> m_delegate;
    QList<GeocodeSearchRequest> m_geocodes;
    QList<ReGeocodeSearchRequest> m_reGeocodes;
    QList<NavigationSearchRequest> m_routes;
};

class FakeMapSearchService final : public MapSearchService
{
public:
    void setApiKey(const QString& key) override { m_apiKey = key; }
    QString apiKey() const override { return m_apiKey; }
    std::unique_ptr<MapSearch> createSearch() override;

    QList<FakeMapSearch*> searches() const { return m_made.alive(); }
    FakeMapSearch* lastSearch() const { return m_made.last(); }

private:
    QString m_apiKey;
    LiveObjects<FakeMapSearch> m_made;
};

} // namespace platform::fakes
