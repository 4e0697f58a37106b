#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"

#include "map/MapView.h"

#include <QPointer>

#include <optional>

namespace ui {
class MapView;
}

// One service point on the map, under the title "地图": a plain marker on the
// point at zoom 15, the compass and my-location buttons.
class TRVShopDetailsMapViewController_HMT : public TRVShopViewController_HMT
{
    Q_OBJECT
public:
    using TRVShopViewController_HMT::TRVShopViewController_HMT;

    void setStoreDetail(const std::optional<TRVShopDetailOutputUIData>& detail) { m_storeDetail = detail; }
    const std::optional<TRVShopDetailOutputUIData>& storeDetail() const { return m_storeDetail; }
    ui::MapView* mapView() const { return m_mapView; }

protected:
    void viewDidLoad() override;

private:
    std::optional<TRVShopDetailOutputUIData> m_storeDetail;
    QPointer<ui::MapView> m_mapView;
};
