/*
 * Lets a test play the map service: searches only record their requests, and an answer method
 * later passes a recorded request and the given response to the delegate within the same call.
 * Requests stay recorded after being answered, so indexes remain valid and a request can be
 * answered again.
 */
#include "fakes/FakeMapSearchService.h"

namespace platform::fakes {

namespace {

// Answers the latest request of a kind through one of the delegate's methods.
template <class Request, class Response>
bool answerLatest(MapSearchDelegate* delegate, const QList<Request>& requests, const Response& response,
                  void (MapSearchDelegate::*done)(const Request&, const Response&))
{
    // The result tells whether there was a request, not whether anyone heard the answer: without a
    // delegate it is still true.
    if (requests.isEmpty())
        return false;
    if (delegate)
        (delegate->*done)(requests.last(), response);
    return true;
}

} // namespace

bool FakeMapSearch::answerGeocode(const GeocodeSearchResponse& response)
{
    return answerLatest(m_delegate.get(), m_geocodes, response, &MapSearchDelegate::onGeocodeSearchDone);
}

bool FakeMapSearch::answerReGeocode(const ReGeocodeSearchResponse& response)
{
    return answerLatest(m_delegate.get(), m_reGeocodes, response, &MapSearchDelegate::onReGeocodeSearchDone);
}

bool FakeMapSearch::answerGeocodeAt(int index, const GeocodeSearchResponse& response)
{
    // After two requests, index 0 answers the older one and index 1 the one answerGeocode() would
    // choose; 2 or -1 gives false.
    if (index < 0 || index >= m_geocodes.size())
        return false;
    if (MapSearchDelegate* delegate = m_delegate.get())
        delegate->onGeocodeSearchDone(m_geocodes.at(index), response);
    return true;
}

bool FakeMapSearch::answerNavigation(const NavigationSearchResponse& response)
{
    return answerLatest(m_delegate.get(), m_routes, response, &MapSearchDelegate::onNavigationSearchDone);
}

void FakeMapSearch::fail(const Error& error)
{
    // A failure carries no request, so it is reported even when nothing was searched.
    if (MapSearchDelegate* delegate = m_delegate.get())
        delegate->searchRequestFailed(error);
}

std::unique_ptr<MapSearch> FakeMapSearchService::createSearch()
{
    auto search = std::make_unique<FakeMapSearch>();
    m_made.add(search.get());
    return search;
}

} // namespace platform::fakes
