/*
 * Puts one pin for the shop on a map and, when asked, a walking route to it. Loading settles which
 * shop data to use, sets up the map and places the pin. The route then runs by callbacks: the
 * first position fix starts a search, and its answer is drawn as overlays that the map asks this
 * class to render.
 */
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsMapViewController.h"

#include "Common/TRVLocalizedString.h"
#include "MapServices/TRVMapManager.h"
#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"
#include "UI/Common/Base/TRVMapNameScript.h"
#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "core/Image.h"

TRVShopDetailsMapViewController::TRVShopDetailsMapViewController(QObject* parent) : TRVShopViewController(parent) {}

// The map view is a child of the page's root view and can outlive this part of the object, so it
// must stop reporting here first. Both members are checked because the search is made only on
// demand and the map only on loading.
TRVShopDetailsMapViewController::~TRVShopDetailsMapViewController()
{
    if (m_mapSearch)
        m_mapSearch->setDelegate(nullptr);
    if (m_mapView) {
        m_mapView->setShowsUserLocation(false);
        m_mapView->setDelegate(nullptr);
    }
}

void TRVShopDetailsMapViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("地图"));
    // Must come before the map is set up: both the pin and a route started by the first fix read
    // the shop's position from m_storeDetail.
    setDataBegin();
    QWidget* root = view();
    m_mapView = new ui::MapView(root);
    m_mapView->setObjectName(QStringLiteral("mapView"));
    TRVWriteMapNamesInRegionScript(m_mapView);
    m_mapView->setGeometry(root->rect());
    m_mapView->setDelegate(this);
    m_mapView->setZoomLevel(16);
    m_mapView->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow, true);
    m_mapView->setShowsUserLocation(true);
    initMapViewData();
}

void TRVShopDetailsMapViewController::setDataBegin()
{
    // A detail already set wins over the summary. Otherwise the summary lends only what the map
    // needs, its position and name, so the other fields of this detail stay unset.
    if (m_storeDetail || !m_storeSummaryItem)
        return;
    TRVShopDetailOutputUIData detail;
    detail.setLatitude(m_storeSummaryItem->latitude());
    detail.setLongitude(m_storeSummaryItem->longitude());
    detail.setStoreName(m_storeSummaryItem->storeName());
    m_storeDetail = detail;
}

platform::GeoCoordinate TRVShopDetailsMapViewController::shopCoordinate() const
{
    if (!m_storeDetail)
        return {};
    return TRVShopRoute::coordinateOf(m_storeDetail->latitude().value_or(QString()),
                                      m_storeDetail->longitude().value_or(QString()));
}

void TRVShopDetailsMapViewController::initMapViewData()
{
    const platform::GeoCoordinate point = shopCoordinate();
    m_mapView->setCenterCoordinate(point, true);
    m_mapView->addAnnotation(
        ui::makeAnnotation(point, m_storeDetail ? m_storeDetail->storeName().value_or(QString()) : QString()));
}

ui::MapAnnotationView* TRVShopDetailsMapViewController::viewForAnnotation(ui::MapView* map,
                                                                           const ui::MapAnnotationPtr& annotation)
{
    // With no view of ours for the user's own position, the shop pin picture goes to the shop
    // alone.
    if (annotation->isUserLocation)
        return nullptr;
    return TRVPinAnnotationView::withCallout(
        map, annotation, pinIdentifier(), ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
}

void TRVShopDetailsMapViewController::didUpdateUserLocation(ui::MapView* map, const platform::GeoCoordinate& location)
{
    Q_UNUSED(map);
    // Kept even with the route off, so that a later goToHere starts from the latest fix.
    m_user = location;
    if (!m_bShowGotoShop)
        return;
    goToHere();
    m_bShowGotoShop = false;
    // One fix is enough for the route: position updates are switched off, and the cleared flag
    // keeps a late fix from starting a second search.
    m_mapView->setShowsUserLocation(false);
}

void TRVShopDetailsMapViewController::goToHere()
{
    // The old route goes before the new search starts, so repeated calls do not stack lines on the
    // map.
    m_mapView->removeOverlays(m_mapView->overlays());
    if (!m_mapSearch) {
        m_mapSearch = std::make_unique<TRVMapManager>();
        m_mapSearch->setDelegate(this);
    }
    m_mapSearch->AMapNavigationSearch(TRVShopRoute::walkingRequest(m_user, shopCoordinate()));
}

void TRVShopDetailsMapViewController::onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                                             const platform::NavigationSearchResponse& response)
{
    Q_UNUSED(request);
    TRVShopRoute::draw(m_mapView, response);
}

std::optional<ui::MapPolylineRenderer> TRVShopDetailsMapViewController::rendererForOverlay(
    ui::MapView* map, const ui::MapPolylinePtr& overlay)
{
    Q_UNUSED(map);
    return TRVShopRoute::renderer(overlay);
}
