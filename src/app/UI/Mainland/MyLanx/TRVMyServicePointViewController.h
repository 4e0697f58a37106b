#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"

#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QPointer>

#include <memory>

class TRVPagedListIndicators;

// The service points the member follows, five a page with their distance
// from the user's last known position; a row opens the point, its route
// button the single-point map with the walking route.
class TRVMyServicePointViewController : public TRVBaseViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public TRVShopListTableViewCellDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int PageSize = 5;

    explicit TRVMyServicePointViewController(QObject* parent = nullptr);
    ~TRVMyServicePointViewController() override;

    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    QList<TRVShopSummaryItemOutputUIData> myLanxShopList() const { return m_list.visible(); }
    const TRVPagedListModel& model() const { return m_list.model(); }

    void reloadList();
    void loadMore();

    void shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell) override;
    void TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The points the member who left follows go (the list asks afresh on every appearance).
    void memberDidChange() override;

private:
    void send(const TRVPagedListModel::Request& request);
    void showEmptyView();

    TRVPagedList<TRVShopSummaryItemOutputUIData> m_list;
    QString m_latitude;
    QString m_longitude;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
