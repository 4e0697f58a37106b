/*
 * Passes the positions of a map view through the fix rules and copies those they take into the
 * Google fields of the user location record. An accepted fix stops the updates by itself, so
 * another one needs a new trackUserLocation(true).
 */
#include "Common/TRVGMapHelper.h"

#include "DataController/TRVDataControllerManager.h"
#include "Kits.h"

TRVGMapHelper& TRVGMapHelper::getInstance()
{
    return TRVProcessWide<TRVGMapHelper>::instance();
}

TRVGMapHelper::TRVGMapHelper() : m_mapView(platform::Kits::location().createSource())
{
    m_mapView->setDelegate(this);
}

void TRVGMapHelper::trackUserLocation(bool start)
{
    // Stopping sets the flag as a fix would, so a late update cannot be accepted; a first fix
    // still pending is taken all the same.
    m_isLocationRight = !start;
    m_mapView->setUpdating(start);
}

void TRVGMapHelper::takeUserCoordinate(const platform::GeoCoordinate& coordinate)
{
    m_userLatitude = coordinate.latitude;
    m_userLongitude = coordinate.longitude;
    TRVUserLocationInfo& info = TRVDataControllerManager::getInstance().userLocationInfo();
    info.setGLatitude(coordinate.latitude);
    info.setGLongitude(coordinate.longitude);
}

void TRVGMapHelper::locationUpdated(platform::LocationSource* source, const platform::GeoCoordinate& location)
{
    Q_UNUSED(source);
    // The map view's position without a usable value is no update at all.
    if (!location.isValid())
        return;
    switch (m_fixRules.take(location, m_isLocationRight)) {
    case TRVLocationFixRules::Step::Stored:
        return;
    case TRVLocationFixRules::Step::FirstFix:
        takeUserCoordinate(location);
        return;
    case TRVLocationFixRules::Step::Accepted:
        m_isLocationRight = true;
        m_mapView->setUpdating(false);
        takeUserCoordinate(location);
        return;
    }
}
