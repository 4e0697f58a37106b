/*
 * Finds the user's position with a map view and has it turned into an address. Updates go through
 * the fix rules; a first or accepted fix is stored and sent to the reverse geocoding search, whose
 * answer fills the user location record and is then announced by notification. An accepted fix
 * also stops the updates and opens a reuse period in which tracking requests are ignored, until it
 * runs out or the region type changes.
 */
#include "Common/TRVMapHelper.h"

#include "Common/TRVNotificationNames.h"

#include "DataController/TRVDataControllerManager.h"
#include "Kits.h"
#include "MapServices/TRVMapManager.h"
#include "NotificationCenter.h"
#include "Scheduler.h"

#include <QVariantMap>

TRVMapHelper& TRVMapHelper::getInstance()
{
    return TRVProcessWide<TRVMapHelper>::instance();
}

TRVMapHelper::TRVMapHelper()
    : m_mapView(platform::Kits::location().createSource()), m_mapSearch(std::make_unique<TRVMapManager>())
{
    m_mapView->setDelegate(this);
    m_mapSearch->setDelegate(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVNotificationNames::RegionTypeDidChanged, [this](const platform::Notification&) { regionTypeDidChanged(); });
}

TRVMapHelper::~TRVMapHelper() = default;

bool TRVMapHelper::isInReusePeriod() const
{
    // False before any fix is accepted. The comparison is strict, so a fix exactly ReusePeriodMs
    // old is no longer reused.
    return m_locationTime && platform::Scheduler::current().now() - *m_locationTime < ReusePeriodMs;
}

void TRVMapHelper::trackUserLocation(bool start)
{
    // This ignores stops as well as starts, before the flag is touched; the accepted fix that
    // opened the period has already stopped the updates.
    if (isInReusePeriod())
        return;
    m_isLocationRight = !start;
    m_mapView->setUpdating(start);
}

void TRVMapHelper::regionTypeDidChanged()
{
    // Only the reuse period ends here. The coordinates, city and accepted flag stay until the next
    // tracking run changes them.
    m_locationTime.reset();
}

void TRVMapHelper::takeUserCoordinate(const platform::GeoCoordinate& coordinate)
{
    m_userLatitude = coordinate.latitude;
    m_userLongitude = coordinate.longitude;
}

void TRVMapHelper::locationUpdated(platform::LocationSource* source, const platform::GeoCoordinate& location)
{
    Q_UNUSED(source);
    switch (m_fixRules.take(location, m_isLocationRight)) {
    case TRVLocationFixRules::Step::Stored:
        return;
    case TRVLocationFixRules::Step::FirstFix:
        // Stored before the search starts, because the answer's handler takes the coordinates from
        // the members and not from its request.
        takeUserCoordinate(location);
        searchReGeocodeWithCoordinate(location);
        return;
    case TRVLocationFixRules::Step::Accepted:
        m_isLocationRight = true;
        m_locationTime = platform::Scheduler::current().now();
        takeUserCoordinate(location);
        m_mapView->setUpdating(false);
        searchReGeocodeWithCoordinate(location);
        return;
    }
}

void TRVMapHelper::locatingFailed(platform::LocationSource* source, const platform::Error& error)
{
    Q_UNUSED(source);
    Q_UNUSED(error);
    // No reuse period is opened by a failure, so outside an earlier one the next start request is
    // obeyed.
    m_mapView->setUpdating(false);
}

void TRVMapHelper::searchReGeocodeWithCoordinate(const platform::GeoCoordinate& coordinate)
{
    platform::ReGeocodeSearchRequest request;
    request.searchType = 6;
    // The search takes single precision, which near longitude 114 moves in steps of about
    // 0.0000076 degrees, under a metre. The record still gets the full doubles.
    request.location = {static_cast<float>(coordinate.latitude), static_cast<float>(coordinate.longitude)};
    m_mapSearch->AMapReGoecodeSearch(request);
}

void TRVMapHelper::onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                                         const platform::ReGeocodeSearchResponse& response)
{
    Q_UNUSED(request);
    // An answer without an address becomes an empty component, so the text fields below are
    // blanked and do not keep the previous place.
    const platform::AddressComponent component =
        response.regeocode ? response.regeocode->addressComponent.value_or(platform::AddressComponent())
                           : platform::AddressComponent();
    // The last known city code survives an answer that lacks one, and the notification then
    // carries that earlier code while the record's own is empty.
    if (!component.citycode.isEmpty())
        m_userCityID = component.citycode;

    // The record is complete before anyone hears of the fix, so an observer
    // that reads the address while it handles the notification reads this one.
    TRVUserLocationInfo& info = TRVDataControllerManager::getInstance().userLocationInfo();
    info.setProvince(component.province);
    info.setCity(component.city);
    info.setDistrict(component.district);
    info.setTownship(component.township);
    info.setNeighborhood(component.neighborhood);
    info.setBuilding(component.building);
    info.setCitycode(component.citycode);
    info.setStreet(component.streetNumber.street);
    info.setNumber(component.streetNumber.number);
    info.setLatitude(m_userLatitude);
    info.setLongitude(m_userLongitude);

    // Until some answer has brought a city code, the record is updated but nothing is posted.
    if (m_userCityID.isEmpty())
        return;
    const QVariantMap position{{QStringLiteral("latitude"), m_userLatitude},
                               {QStringLiteral("longitude"), m_userLongitude},
                               {QStringLiteral("cityID"), m_userCityID}};
    platform::NotificationCenter::defaultCenter().post(userLocationNotification(), position);
}
