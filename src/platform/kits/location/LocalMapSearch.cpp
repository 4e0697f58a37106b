/*
 * Answers geocoding, reverse geocoding and route requests from the bundled gazetteer and plain
 * geometry. Each search method checks its request, computes the response through its static
 * counterpart and hands it to answer(), which posts the delivery. A rejected request takes the
 * same way through failLater(), so errors reach the delegate as late as results do.
 */
#include "location/LocalMapSearch.h"

#include "Scheduler.h"
#include "TextLookup.h"
#include "location/GeoCoordinate.h"
#include "location/Gazetteer.h"

#include <cmath>

namespace platform {

namespace {

bool isOnEarth(const SearchPoint& p)
{
    return GeoCoordinate{p.latitude, p.longitude}.isValid();
}

double metresBetween(const SearchPoint& a, const SearchPoint& b)
{
    return distanceInMeters({a.latitude, a.longitude}, {b.latitude, b.longitude});
}

// One text per heading and mode ("向东步行%1米"), so that a language orders its words as it likes.
QString instructionText(bool alongLongitude, bool increasing, bool walking)
{
    // Indexed by axis, direction and mode, with false as 0 and true as 1: true, true, true picks
    // "向东步行%1米". The order of the rows must therefore stay as it is.
    static const char* const texts[2][2][2] = {
        {{"向南行驶%1米", "向南步行%1米"}, {"向北行驶%1米", "向北步行%1米"}},
        {{"向西行驶%1米", "向西步行%1米"}, {"向东行驶%1米", "向东步行%1米"}},
    };
    return lookUpText(QString::fromUtf8(texts[alongLongitude][increasing][walking]));
}

RouteStep step(const SearchPoint& from, const SearchPoint& to, bool alongLongitude, bool increasing,
               bool walking)
{
    const double metres = metresBetween(from, to);
    RouteStep s;
    s.distance = static_cast<int>(std::lround(metres));
    // Taken from the unrounded metres: 100 m is 83 s on foot (83.3) and 13 s by car (12.5, as
    // lround() rounds halves away from zero).
    s.duration = static_cast<int>(
        std::lround(metres / (walking ? LocalMapSearch::WalkingSpeed : LocalMapSearch::DrivingSpeed)));
    s.instruction = instructionText(alongLongitude, increasing, walking).arg(s.distance);
    s.polyline = {from, to};
    return s;
}

} // namespace

namespace {

QString searchedPlaceName(const GazetteerPlace* place)
{
    return place ? place->name() : QString();
}

// A municipality is not named twice ("上海市黄浦区"); abroad only the country is known.
QString searchedPlaceAddress(const GazetteerChain& chain)
{
    if (!chain.province)
        return searchedPlaceName(chain.country);
    const QString province = searchedPlaceName(chain.province);
    const QString city = searchedPlaceName(chain.city);
    return province + (city == province ? QString() : city) + searchedPlaceName(chain.district);
}

} // namespace

GeocodeSearchResponse LocalMapSearch::geocode(const GeocodeSearchRequest& request)
{
    GeocodeSearchResponse response;
    const GazetteerChain chain = Gazetteer::bundled().placeNamedIn(request.address);
    // The point is that of the place deepest() returns, while names and codes come from the whole
    // chain. Finding no place leaves the list empty, which is an answer and not a failure.
    if (const GazetteerPlace* place = chain.deepest()) {
        response.geocodes.append({searchedPlaceAddress(chain), searchedPlaceName(chain.province), searchedPlaceName(chain.city),
                                  searchedPlaceName(chain.district), chain.city ? chain.city->citycode : QString(),
                                  chain.district ? chain.district->adcode : QString(),
                                  SearchPoint{static_cast<float>(place->latitude), static_cast<float>(place->longitude)}});
    }
    return response;
}

ReGeocodeSearchResponse LocalMapSearch::reGeocode(const ReGeocodeSearchRequest& request)
{
    ReGeocode result;
    // Set before the lookup, so a point without a place still gets a component, with empty fields.
    result.addressComponent = AddressComponent{};
    const GazetteerChain chain = Gazetteer::bundled().placeAt(request.location.latitude, request.location.longitude);
    if (!chain.isEmpty()) {
        result.formattedAddress = searchedPlaceAddress(chain);
        AddressComponent& c = *result.addressComponent;
        c.country = searchedPlaceName(chain.country);
        // Needs a country in a chain that is not empty; the levels below it may be null.
        c.countryCode = chain.country->id;
        c.province = searchedPlaceName(chain.province);
        c.city = searchedPlaceName(chain.city);
        c.district = searchedPlaceName(chain.district);
        c.citycode = chain.city ? chain.city->citycode : QString();
        c.adcode = chain.district ? chain.district->adcode : QString();
    }
    return {result};
}

NavigationSearchResponse LocalMapSearch::route(const NavigationSearchRequest& request)
{
    // A search type other than Driving counts as walking, unknown numbers included.
    const bool walking = request.searchType != NavigationSearchRequest::Driving;
    const SearchPoint& from = request.origin;
    const SearchPoint& to = request.destination;
    // The corner has the origin's latitude and the destination's longitude. A leg without length
    // is left out: points on one meridian give a single step, and equal points a path with no
    // steps and totals of 0.
    const SearchPoint corner{from.latitude, to.longitude};
    RoutePath path;
    if (corner.longitude != from.longitude)
        path.steps.append(step(from, corner, true, to.longitude > from.longitude, walking));
    if (corner.latitude != to.latitude)
        path.steps.append(step(corner, to, false, to.latitude > from.latitude, walking));
    // The totals add the rounded steps, so they agree with the numbers shown in the instructions.
    for (const RouteStep& s : path.steps) {
        path.distance += s.distance;
        path.duration += s.duration;
    }
    return {Route{from, to, {path}}};
}

void LocalMapSearch::geocodeSearch(const GeocodeSearchRequest& request)
{
    if (request.address.trimmed().isEmpty())
        return failLater(QStringLiteral("no address to search"));
    // The response is computed in the capture, during this call, and travels with a copy of the
    // request, so the caller's request need not live until the delivery.
    answer([request, response = geocode(request)](MapSearchDelegate* d) {
        d->onGeocodeSearchDone(request, response);
    });
}

void LocalMapSearch::reGeocodeSearch(const ReGeocodeSearchRequest& request)
{
    if (!isOnEarth(request.location))
        return failLater(QStringLiteral("the point is not on the earth"));
    answer([request, response = reGeocode(request)](MapSearchDelegate* d) {
        d->onReGeocodeSearchDone(request, response);
    });
}

void LocalMapSearch::navigationSearch(const NavigationSearchRequest& request)
{
    if (!isOnEarth(request.origin) || !isOnEarth(request.destination))
        return failLater(QStringLiteral("the point is not on the earth"));
    answer([request, response = route(request)](MapSearchDelegate* d) {
        d->onNavigationSearchDone(request, response);
    });
}

void LocalMapSearch::answer(std::function<void(MapSearchDelegate*)> call)
{
    Scheduler::post(
        [this, call = std::move(call)] {
            // Without a delegate at delivery time the answer is dropped.
            if (MapSearchDelegate* delegate = m_delegate.get())
                call(delegate);
        },
        this);
}

void LocalMapSearch::failLater(const QString& description)
{
    const Error error(QStringLiteral("MapSearch"), 1, description);
    answer([error](MapSearchDelegate* d) { d->searchRequestFailed(error); });
}

} // namespace platform
