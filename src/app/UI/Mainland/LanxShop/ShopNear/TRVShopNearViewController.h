#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearDelegate.h"
#include "UI/Common/Shop/TRVShopViewController.h"

#include "core/Delegate.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

// The points the map has already found, as a list: a row opens the point, its
// route button the single-point map with the walking route, the bar's map
// button goes back to the map. It asks the server nothing.
class TRVShopNearViewController : public TRVShopViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public TRVShopListTableViewCellDelegate
{
    Q_OBJECT
public:
    explicit TRVShopNearViewController(QObject* parent = nullptr);

    void setAryShops(const QList<TRVShopSummaryItemOutputUIData>& shops) { m_aryShops = shops; }
    const QList<TRVShopSummaryItemOutputUIData>& aryShops() const { return m_aryShops; }
    void setDelegate(TRVShopNearDelegate* delegate) { m_delegate = delegate; }

    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }

    void goToShopMap();
    void shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    std::optional<TRVShopSummaryItemOutputUIData> shopAt(int row) const;
    QList<TRVShopSummaryItemOutputUIData> m_aryShops;
    ui::Delegate<TRVShopNearDelegate> m_delegate;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
};
