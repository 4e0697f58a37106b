#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"

#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QPointer>

#include <memory>

class TRVPagedListIndicators;
namespace ui {
class Button;
}

// The service points near the user in Hong Kong, Macau or Taiwan, ten a page
// from the position the opener gives, more by pulling up. A row opens the
// point, its route button the walking directions; the bar's buttons (after a
// second) open the search and the map of the points loaded.
class TRVShopNearViewController_HMT : public TRVShopViewController_HMT,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public TRVShopListTableViewCellDelegate
{
    Q_OBJECT
public:
    static constexpr int PageSize = 10;
    static constexpr int BarButtonsDelayMs = 1000;

    explicit TRVShopNearViewController_HMT(QObject* parent = nullptr);
    ~TRVShopNearViewController_HMT() override;

    void setLatitude(double latitude) { m_latitude = latitude; }
    void setLongitude(double longitude) { m_longitude = longitude; }
    // Points found elsewhere (the map): shown as they are, nothing is asked.
    void setAryShops(const QList<TRVShopSummaryItemOutputUIData>& shops);
    QList<TRVShopSummaryItemOutputUIData> aryShops() const { return m_list.visible(); }
    const TRVPagedListModel& model() const { return m_list.model(); }

    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    ui::Button* searchButton() const { return m_searchButton; }
    ui::Button* mapButton() const { return m_mapButton; }

    void goToShopSearch();
    void goToMapShop();
    void reshingTable();

    void shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell) override;
    void TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setup();
    bool getShopDataWithBeginLoad(const TRVPagedListModel::Request& request);

    double m_latitude = 0;
    double m_longitude = 0;
    TRVPagedList<TRVShopSummaryItemOutputUIData> m_list;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    QPointer<ui::Button> m_searchButton;
    QPointer<ui::Button> m_mapButton;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
