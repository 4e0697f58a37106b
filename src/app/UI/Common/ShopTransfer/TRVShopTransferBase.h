#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "Service/TRVAnswerTicket.h"
#include "UI/Common/Shop/TRVShopNearTableViewCell.h"
#include "UI/Common/Shop/TRVShopViewController.h"

#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

namespace ui {
class TableView;
}

// The choice of the service point where a waybill addressed to the member is
// to wait for self-pickup, as every region makes it: "选择自取服务点" lists
// the points the member follows ("我关注的服务点", five at most) over the
// points the region proposes for the waybill (ten at most). Each appearance
// asks both lists afresh, and only the answers to those two requests fill
// them. A point that keeps waybills opens its detail in select mode, where
// "选此服务点" sends the choice; one that only takes shipments to send is
// refused ("该服务点不支持自取"). The search button finds further points in
// select mode. A region's screen says which points it proposes and how, how
// a row's route button shows the way, and which search opens.
class TRVShopTransferBase : public TRVShopViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public TRVShopNearTableViewCellDelegate
{
    Q_OBJECT
public:
    // The waybill and the followed points are the member's: the choice goes
    // with the member, and what was opened from it.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    static constexpr int HeaderHeight = 30;
    static constexpr int RowHeight = TRVShopNearTableViewCell::Height;

    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    QString waybillID() const { return m_waybillID; }
    ui::TableView* tableView() const { return m_tableView; }
    // Section 0: the followed points; section 1: the proposed ones.
    const QList<TRVShopItemOutputUIData>& myShops() const { return m_aryMyShops; }
    const QList<TRVShopItemOutputUIData>& shops() const { return m_aryShops; }

    void pressSearch();
    void shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell) override;
    void TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetTransferDeliveryShopListDidFinished(const TRVOutputUIData* data) override;

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    using TRVShopViewController::TRVShopViewController;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // --- What a region's choice says.
    // Asks for the points proposed for the waybill; the facade's ticket comes back.
    virtual TRVAnswerTicket requestTransferShops() = 0;
    // The title over the proposed points.
    virtual QString transferShopsTitle() const = 0;
    // Where the member is, as "%f" texts, for the followed points' distances.
    virtual QString userLatitude() = 0;
    virtual QString userLongitude() = 0;
    // The way to a row's point.
    virtual void showWayTo(const TRVShopItemOutputUIData& shop) = 0;
    // The search in select mode, for this choice's waybill.
    virtual TRVBaseViewController* makeSearch() = 0;

private:
    const QList<TRVShopItemOutputUIData>* section(int index) const;
    void clearData();
    void requestMyShopList();
    void takeTransferShops(const TRVOutputUIData* data, const QList<TRVShopItemOutputUIData>& shops);

    QString m_waybillID;
    QPointer<ui::TableView> m_tableView;
    QList<TRVShopItemOutputUIData> m_aryMyShops;
    QList<TRVShopItemOutputUIData> m_aryShops;
};
