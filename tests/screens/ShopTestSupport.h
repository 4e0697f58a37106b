#pragma once

// Helpers of the service-point screen tests: the fake map search's latest
// client that was asked something, and waiting for the stand-in server.
#include "ScreenTestSupport.h"

#include "DataController/TRVUserLocationInfo.h"

#include "fakes/FakeKits.h"
#include "fakes/FakeMapSearchService.h"
#include "location/GeoCoordinate.h"

#include <functional>
#include <optional>

namespace shop_testing {

enum class Asked { Geocode, ReGeocode, Route };

// The newest map-search client (of those alive) that has a request of this kind.
inline platform::fakes::FakeMapSearch* searchThatAsked(platform::fakes::FakeMapSearchService& service, Asked kind)
{
    const auto searches = service.searches();
    for (auto it = searches.rbegin(); it != searches.rend(); ++it) {
        platform::fakes::FakeMapSearch* search = *it;
        const bool asked = kind == Asked::Geocode     ? !search->geocodeRequests().isEmpty()
                           : kind == Asked::ReGeocode ? !search->reGeocodeRequests().isEmpty()
                                                      : !search->navigationRequests().isEmpty();
        if (asked)
            return search;
    }
    return nullptr;
}

// The user's last located place: Shanghai's Pudong district, at `position` when given.
inline TRVUserLocationInfo inPudong(std::optional<platform::GeoCoordinate> position = std::nullopt)
{
    TRVUserLocationInfo here;
    here.setProvince(QStringLiteral("上海市"));
    here.setCity(QStringLiteral("上海市"));
    here.setDistrict(QStringLiteral("浦东新区"));
    if (position) {
        here.setLatitude(position->latitude);
        here.setLongitude(position->longitude);
    }
    return here;
}

// The user's last located place in Mong Kok, among the Hong Kong sample
// service points, located and geocoded as the regional nearby list asks.
inline TRVUserLocationInfo inMongKok()
{
    TRVUserLocationInfo here;
    here.setProvince(QStringLiteral("香港"));
    here.setCity(QStringLiteral("九龍"));
    here.setDistrict(QStringLiteral("油尖旺區"));
    here.setCitycode(QStringLiteral("0852"));
    here.setGLatitude(22.3193);
    here.setGLongitude(114.1694);
    return here;
}

inline platform::ReGeocodeSearchResponse cityAnswer(const QString& citycode)
{
    platform::AddressComponent address;
    address.province = QStringLiteral("上海市");
    address.city = QStringLiteral("上海市");
    address.district = QStringLiteral("浦东新区");
    address.citycode = citycode;
    platform::ReGeocode regeocode;
    regeocode.addressComponent = address;
    platform::ReGeocodeSearchResponse response;
    response.regeocode = regeocode;
    return response;
}

// Two fixes at one place settle a map's position; the reverse-geocode answer
// names `citycode`, and the map sends its list request.
inline void settleAt(platform::fakes::FakeKits& kits, const platform::GeoCoordinate& where, const QString& citycode)
{
    kits.location.deliver(where);
    ui::user::settle();
    kits.location.deliver(where);
    ui::user::settle();
    platform::fakes::FakeMapSearch* search = searchThatAsked(kits.mapSearch, Asked::ReGeocode);
    ASSERT_NE(search, nullptr) << "the settled position is reverse-geocoded";
    ASSERT_TRUE(search->answerReGeocode(cityAnswer(citycode)));
    ui::user::settle();
}

// Runs the event loop (answers cross from worker threads) until `done`.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000)
{
    return testing_support::waitUntil(
        [&done] {
            testing_support::clock().settle();
            return done();
        },
        timeoutMs);
}

} // namespace shop_testing
