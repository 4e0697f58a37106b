/*
 * Keeps what ties the map page together: the shop, the route switch, the last position fix, and
 * the map and search objects that report back through the two delegate interfaces. A caller sets
 * the shop before the page loads, because loading places the pin once from what is set by then.
 */
#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"
#include "MapServices/TRVMapDelegate.h"
#include "UI/Common/Shop/TRVShopViewController.h"

#include "map/MapView.h"

#include <QPointer>

#include <memory>
#include <optional>

// A forward declaration is enough for the unique_ptr below because the destructor is defined in
// the .cpp, where the class is complete.
class TRVMapManager;

// One service point on a map with the user's position; with the route on, the
// walking route from the user's first fix to the point is drawn once.
class TRVShopDetailsMapViewController : public TRVShopViewController,
                                        public ui::MapViewDelegate,
                                        public TRVMapDelegate
{
    Q_OBJECT
public:
    static QString pinIdentifier() { return QStringLiteral("pointReuseIndetifier"); }

    explicit TRVShopDetailsMapViewController(QObject* parent = nullptr);
    ~TRVShopDetailsMapViewController() override;

    void setStoreDetail(const TRVShopDetailOutputUIData& detail) { m_storeDetail = detail; }
    void setStoreSummaryItem(const TRVShopItemOutputUIData& item) { m_storeSummaryItem = item; }
    // Read at each position fix, so it has to be set before the fix that should start the route.
    void setBShowGotoShop(bool show) { m_bShowGotoShop = show; }
    // Turns false again once the first fix has used the route up.
    bool bShowGotoShop() const { return m_bShowGotoShop; }
    const std::optional<TRVShopDetailOutputUIData>& storeDetail() const { return m_storeDetail; }
    ui::MapView* mapView() const { return m_mapView; }

    // Needs a loaded page, as it uses m_mapView unchecked, and starts from m_user, which holds a
    // real position only after a fix.
    void goToHere();

    ui::MapAnnotationView* viewForAnnotation(ui::MapView* map, const ui::MapAnnotationPtr& annotation) override;
    void didUpdateUserLocation(ui::MapView* map, const platform::GeoCoordinate& location) override;
    std::optional<ui::MapPolylineRenderer> rendererForOverlay(ui::MapView* map,
                                                              const ui::MapPolylinePtr& overlay) override;
    void onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                const platform::NavigationSearchResponse& response) override;

protected:
    void viewDidLoad() override;

private:
    void setDataBegin();
    void initMapViewData();
    platform::GeoCoordinate shopCoordinate() const;

    std::optional<TRVShopDetailOutputUIData> m_storeDetail;
    std::optional<TRVShopItemOutputUIData> m_storeSummaryItem;
    bool m_bShowGotoShop = false;
    // The root view owns the map; the QPointer turns null if that view goes first.
    QPointer<ui::MapView> m_mapView;
    std::unique_ptr<TRVMapManager> m_mapSearch;
    platform::GeoCoordinate m_user;
};
