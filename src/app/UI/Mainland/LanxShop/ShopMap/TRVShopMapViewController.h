#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "MapServices/TRVMapDelegate.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearDelegate.h"
#include "UI/Common/Shop/TRVShopViewController.h"

#include "Scheduler.h"
#include "location/GeoCoordinate.h"
#include "map/MapView.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class TRVMapManager;
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"

// The service points nearest to the user on a map. The screen locates the
// user, finds the city by reverse geocoding, asks for the five nearest points,
// pins them and shows the selected one on a card with its route, call and
// detail. The home keeps one and pushes it again at every opening.
class TRVShopMapViewController : public TRVShopViewController,
                                 public ui::MapViewDelegate,
                                 public TRVMapDelegate,
                                 public TRVShopNearDelegate
{
    Q_OBJECT
public:
    static constexpr qint64 LocateTimeoutMs = 3000;
    static constexpr qint64 SetupDelayMs = 1000;
    static constexpr int CardHeight = 100;
    static QString pinIdentifier() { return QStringLiteral("pointReuseIndetifier"); }

    explicit TRVShopMapViewController(QObject* parent = nullptr);
    ~TRVShopMapViewController() override;

    ui::MapView* mapView() const { return m_mapView; }
    QWidget* bottomView() const { return m_viewBottom; }
    int shopInfoHeight() const { return m_shopInfoHeight; }
    ui::Label* shopNameLabel() const { return m_shopNameLabel; }
    ui::Label* distanceLabel() const { return m_distanceLabel; }
    // The card's places for a point's service icons: none until a point that offers any is shown.
    QList<ui::ImageView*> shopContentImageViews() const { return m_contentImageViews; }
    ui::Button* searchShopButton() const { return m_searchShopButton; }
    ui::Button* callButton() const { return m_callButton; }
    ui::Button* detailButton() const { return m_detailButton; }
    QWidget* coverView() const { return m_coverView; }
    const QList<TRVShopSummaryItemOutputUIData>& aryNearShops() const { return m_aryNearShops; }
    const QList<ui::MapAnnotationPtr>& nearAnnotations() const { return m_nearAnnotations; }
    const std::optional<TRVShopSummaryItemOutputUIData>& itemShowData() const { return m_itemShowData; }
    QString userCityId() const { return m_userCityId; }
    bool isLocateTimerRunning() const { return m_mapViewTimer.isActive(); }

    void goToHere();
    void callButtonTouched();
    void goToShopDetails();
    void goToShopSearch();
    void goToNearShop();

    // The card's icons of a point's services, in their places: a place
    // without an icon stays hidden (both maps make them hidden).
    static void showServiceIcons(const QList<ui::ImageView*>& views, const QStringList& icons);
    // The picture a card shows until the point's own comes, at the card picture's size.
    static ui::Image shopPlaceholder(const QSize& size);

    void shopNearSelectedGoToShop(double latitude, double longitude) override;

    // Map view
    ui::MapAnnotationView* viewForAnnotation(ui::MapView* map, const ui::MapAnnotationPtr& annotation) override;
    void didSelectAnnotationView(ui::MapView* map, ui::MapAnnotationView* view) override;
    // The arrow of a pin's callout opens that point's detail, as the card does.
    void calloutAccessoryControlTapped(ui::MapView* map, ui::MapAnnotationView* view) override;
    void didDeselectAnnotationView(ui::MapView* map, ui::MapAnnotationView* view) override;
    void didUpdateUserLocation(ui::MapView* map, const platform::GeoCoordinate& location) override;
    void didFailToLocateUser(ui::MapView* map, const platform::Error& error) override;
    std::optional<ui::MapPolylineRenderer> rendererForOverlay(ui::MapView* map,
                                                              const ui::MapPolylinePtr& overlay) override;
    // Map search
    void onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                               const platform::ReGeocodeSearchResponse& response) override;
    void onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                const platform::NavigationSearchResponse& response) override;
    void searchRequestFailed(const platform::Error& error) override;
    // Listener
    void TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void openShopDetail(const QString& storeID);
    void buildCard(QWidget* root);
    void setup();
    void resetMapView();
    void clearMapView();
    void resetMapSearch();
    void clearMapSearch();
    void startUpdatingLocation();
    void resetMapViewTimer();
    void clearMapViewTimer();
    void mapViewTimeout();
    void searchReGeocodeWithCoordinate(const platform::GeoCoordinate& coordinate);
    void getShopDataWithBeginLoad(const QString& page);
    QList<ui::MapAnnotationPtr> nearAnnotations(const QList<TRVShopSummaryItemOutputUIData>& shops);
    int indexOfAnnotation(const platform::GeoCoordinate& coordinate) const;
    void setBottomShopInfo(const TRVShopSummaryItemOutputUIData& shop);
    void setShopInfoHeight(int height);
    // Where the map lies: the screen less the card's height shown.
    QRect mapFrame() const;
    void clearMapOverlay();
    void showCoverView(bool show);
    // Covers the map if the points the opening began to wait for have not come yet.
    void coverWhileAwaiting();
    void makeCoverView();
    void showLocateFailed(const QString& message);

    QPointer<ui::MapView> m_mapView;
    std::unique_ptr<TRVMapManager> m_mapSearch;
    QPointer<QWidget> m_viewBottom;
    QPointer<ui::ImageView> m_shopImageView;
    QPointer<ui::Label> m_shopNameLabel;
    QList<ui::ImageView*> m_contentImageViews;
    QPointer<ui::Label> m_distanceLabel;
    QPointer<ui::Button> m_searchShopButton;
    QPointer<ui::Button> m_callButton;
    QPointer<ui::Button> m_detailButton;
    QPointer<QWidget> m_coverView; // made when a wait for the points is seen to begin
    bool m_awaitingPoints = false;
    int m_shopInfoHeight = 0;
    // How much taller than the design the card stands for its point's name.
    int m_cardGrowth = 0;
    std::optional<TRVShopSummaryItemOutputUIData> m_itemShowData;
    platform::GeoCoordinate m_shop;
    bool m_isFirstLocate = true;
    bool m_locateFailureTold = false; // this locating run has told that no position is known
    QString m_userCityId;
    QList<TRVShopSummaryItemOutputUIData> m_aryNearShops;
    QList<ui::MapAnnotationPtr> m_nearAnnotations;
    platform::Timer m_mapViewTimer;
    std::optional<platform::GeoCoordinate> m_prevLocation;
};
