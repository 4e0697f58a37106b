#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include "table/TableView.h"
#include "controls/ActivityIndicator.h"
#include <QPointer>

namespace ui {
class ActivityIndicator;
class TableView;
}

// One order of the member as fixed rows: sender (and receiver for an
// electronic-waybill order), the shipment, the order and its waybill. The
// waybill row opens the member's waybill detail. The order is asked for once;
// a failure is told and the screen goes back.
class TRVMySendDetailViewController : public TRVBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43107;

    explicit TRVMySendDetailViewController(const QString& orderID = QString(), QObject* parent = nullptr);

    QString OrderID() const { return m_orderID; }
    int waybillType() const { return m_waybillType; }
    const TRVOrderDetailOutputUIData& orderDetailData() const { return m_orderDetailData; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* coverView() const { return m_coverView; }

    void searchOrder();
    void showCoverView(bool show);
    void showSearchWaybillDetail();
    int heightForRowAtIndexPath(const ui::IndexPath& path) const;

    void TRVDataController_GetOrderDetailDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

protected:
    void viewDidLoad() override;

private:
    enum class Row { Sender, Receiver, NormalShipment, ElecShipment, Order, Waybill, None };
    Row rowAt(int row) const;
    bool isMonthlyAccount() const;
    void showFailure(const QString& message);

    QString m_orderID;
    int m_waybillType = 0;
    TRVOrderDetailOutputUIData m_orderDetailData;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_coverView;
    QPointer<ui::ActivityIndicator> m_activityIndicatorView;
};
