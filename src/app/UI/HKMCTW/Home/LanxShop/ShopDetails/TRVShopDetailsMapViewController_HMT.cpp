#include "UI/HKMCTW/Home/LanxShop/ShopDetails/TRVShopDetailsMapViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "map/MapView.h"

void TRVShopDetailsMapViewController_HMT::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("地图"));
    QWidget* root = view();
    m_mapView = new ui::MapView(root);
    m_mapView->setObjectName(QStringLiteral("mapView"));
    m_mapView->setGeometry(root->rect());
    // A missing record or coordinate texts that are no number give 0, 0.
    const platform::GeoCoordinate point =
        m_storeDetail ? TRVShopRoute::coordinateOf(m_storeDetail->latitude().value_or(QString()),
                                                   m_storeDetail->longitude().value_or(QString()))
                      : platform::GeoCoordinate{};
    m_mapView->setCenter(point, 15);
    m_mapView->addAnnotation(
        ui::makeAnnotation(point, m_storeDetail ? m_storeDetail->storeName().value_or(QString()) : QString()));
    m_mapView->show();
}
