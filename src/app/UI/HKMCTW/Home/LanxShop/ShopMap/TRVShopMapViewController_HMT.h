#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"

#include "map/MapView.h"
#include "core/View.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace ui {
class ActivityIndicator;
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// The points the nearby list hands over, on the map: at the user's first fix
// the map centres on the user, the first five points get markers and the
// panel shows the first; a marker shows its point in the panel. From the
// panel: walking directions, a call, the point's detail. It asks the server
// nothing. A cover waits over the map until the points are placed.
class TRVShopMapViewController_HMT : public TRVShopViewController_HMT, public ui::MapViewDelegate
{
    Q_OBJECT
public:
    static constexpr int MaxMarkers = 5;

    explicit TRVShopMapViewController_HMT(QObject* parent = nullptr);
    ~TRVShopMapViewController_HMT() override;

    void setResults(const QList<TRVShopSummaryItemOutputUIData>& results) { m_results = results; }
    const QList<TRVShopSummaryItemOutputUIData>& results() const { return m_results; }
    const std::optional<TRVShopSummaryItemOutputUIData>& itemShowData() const { return m_itemShowData; }
    ui::MapView* mapView() const { return m_mapView; }
    QWidget* bottomView() const { return m_viewBottom; }
    ui::Label* shopNameLabel() const { return m_shopNameLabel; }
    ui::Label* distanceLabel() const { return m_distanceLabel; }
    ui::Button* searchShopButton() const { return m_searchShopButton; }
    ui::Button* callButton() const { return m_callButton; }
    ui::Button* detailButton() const { return m_detailButton; }
    QList<ui::ImageView*> shopContentImageViews() const { return m_contentImageViews; }
    double userLatitude() const { return m_userLatitude; }
    double userLongitude() const { return m_userLongitude; }

    void goToHere();
    void callButtonTouched();
    void goToShopDetails();

    ui::MapAnnotationView* viewForAnnotation(ui::MapView* map, const ui::MapAnnotationPtr& annotation) override;
    bool didTapAnnotationView(ui::MapView* map, ui::MapAnnotationView* view) override;
    void didUpdateUserLocation(ui::MapView* map, const platform::GeoCoordinate& location) override;
    void didFailToLocateUser(ui::MapView* map, const platform::Error& error) override;

protected:
    void viewDidLoad() override;

private:
    void setBottomShopInfo(const TRVShopSummaryItemOutputUIData& shop);
    void layoutPanel();
    void setMarkForGoogleMap(const QList<TRVShopSummaryItemOutputUIData>& shops);

    QList<TRVShopSummaryItemOutputUIData> m_results;
    std::optional<TRVShopSummaryItemOutputUIData> m_itemShowData;
    QList<ui::MapAnnotationPtr> m_markers;
    double m_userLatitude = 0;
    double m_userLongitude = 0;
    bool m_firstLocationUpdate = false;
    QPointer<ui::MapView> m_mapView;
    QPointer<ui::View> m_viewBottom;
    QPointer<ui::ImageView> m_shopImageView;
    QPointer<ui::Label> m_shopNameLabel;
    QPointer<ui::Label> m_distanceLabel;
    QList<ui::ImageView*> m_contentImageViews;
    QPointer<ui::Button> m_searchShopButton;
    QPointer<ui::Button> m_callButton;
    QPointer<ui::Button> m_detailButton;
    QPointer<QWidget> m_funView;
    QPointer<QWidget> m_funLine;
};
