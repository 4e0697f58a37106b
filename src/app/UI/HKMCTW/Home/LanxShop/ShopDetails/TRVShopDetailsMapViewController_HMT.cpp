#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVMapNameScript.h"
#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "core/Image.h"
#include "core/Screen.h"
#include "map/MapAnnotationView.h"
#include "map/MapView.h"

void TRVShopDetailsMapViewController_HMT::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("地图"));
    QWidget* root = view();
    m_mapView = new ui::MapView(root);
    m_mapView->setObjectName(QStringLiteral("mapView"));
    TRVWriteMapNamesInRegionScript(m_mapView);
    // The whole screen below the bars (the view is still the window's size
    // here): the my-location button in its corner stays on the screen.
    m_mapView->setGeometry(ui::Screen::contentBounds());
    // A missing record or coordinate texts that are no number give 0, 0.
    const platform::GeoCoordinate point =
        m_storeDetail ? TRVShopRoute::coordinateOf(m_storeDetail->latitude().value_or(QString()),
                                                   m_storeDetail->longitude().value_or(QString()))
                      : platform::GeoCoordinate{};
    m_mapView->setCenter(point, 15);
    ui::MapView::Settings settings = m_mapView->settings();
    settings.compassButton = true;
    settings.myLocationButton = true;
    m_mapView->setSettings(settings);
    // The map only shows where the point is: the member's own position is
    // neither shown nor followed, and the marker is a plain pin without a
    // callout.
    const ui::MapAnnotationPtr marker = ui::makeAnnotation(point);
    m_mapView->addAnnotation(marker);
    m_mapView->viewForAnnotation(marker)->setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
    m_mapView->show();
}
