#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopNearTableViewCell.h"
#include "UI/Mainland/LanxShop/TRVShopViewController.h"

#include "core/Delegate.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

class TRVShopTransferViewController;

// Told of a point chosen for a waybill (the incoming list implements it).
class TRVShopTransferDelegate
{
public:
    virtual ~TRVShopTransferDelegate() = default;
    virtual void shopTransferViewController(TRVShopTransferViewController* screen, const TRVShopItemOutputUIData& shop)
    {
        Q_UNUSED(screen);
        Q_UNUSED(shop);
    }
};

// The points a received waybill can go to for self-pickup: the member's
// followed points and the points the server recommends for the waybill. A
// point opens in select mode, where "选此服务点" redirects the waybill.
class TRVShopTransferViewController : public TRVShopViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public TRVShopNearTableViewCellDelegate
{
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 30;

    explicit TRVShopTransferViewController(QObject* parent = nullptr);

    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    QString waybillID() const { return m_waybillID; }
    void setDelegate(TRVShopTransferDelegate* delegate) { m_delegate = delegate; }
    TRVShopTransferDelegate* delegate() const { return m_delegate.get(); }
    ui::TableView* tableView() const { return m_tableView; }
    const QList<TRVShopItemOutputUIData>& myShops() const { return m_aryMyShops; }
    const QList<TRVShopItemOutputUIData>& shops() const { return m_aryShops; }

    void pressSearch();
    void shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell) override;
    void TRVDataController_GetTransferDeliveryShopListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data) override;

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

private:
    const QList<TRVShopItemOutputUIData>* section(int index) const;
    void clearData();
    void requestTransferShops();
    void requestMyShopList();
    void alertFailure(const TRVOutputUIData* data);

    QString m_waybillID;
    ui::Delegate<TRVShopTransferDelegate> m_delegate;
    QPointer<ui::TableView> m_tableView;
    QList<TRVShopItemOutputUIData> m_aryMyShops;
    QList<TRVShopItemOutputUIData> m_aryShops;
};
