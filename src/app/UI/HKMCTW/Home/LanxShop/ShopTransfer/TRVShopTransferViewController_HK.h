#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopNearTableViewCell.h"

#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

// Where a Hong Kong waybill addressed to the member is to wait for
// self-pick-up: the points the member follows and those near the member. A
// point that keeps waybills opens its detail in select mode, where
// "选此服务点" sends the choice; the search finds further points the same way.
// Each appearance asks both lists afresh.
class TRVShopTransferViewController_HK : public TRVShopViewController_HMT,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public TRVShopNearTableViewCellDelegate
{
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 30;
    static constexpr int RowHeight = 110;

    explicit TRVShopTransferViewController_HK(QObject* parent = nullptr);

    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    QString waybillID() const { return m_waybillID; }
    ui::TableView* tableView() const { return m_tableView; }
    const QList<TRVShopSummaryItemOutputUIData>& myShops() const { return m_aryMyShops; }
    const QList<TRVShopSummaryItemOutputUIData>& shops() const { return m_aryShops; }

    // The city a nearby request names: the located code without its first
    // character ("0852" -> "852"), "852" without one.
    static QString cityIDOf(const QString& citycode);

    void pressSearch();
    void shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell) override;
    void TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data) override;

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    const QList<TRVShopSummaryItemOutputUIData>* section(int index) const;
    void clearData();
    void requestTransferShops();
    void requestMyShopList();
    void alertFailure(const TRVOutputUIData* data);

    QString m_waybillID;
    QPointer<ui::TableView> m_tableView;
    QList<TRVShopSummaryItemOutputUIData> m_aryMyShops;
    QList<TRVShopSummaryItemOutputUIData> m_aryShops;
};
