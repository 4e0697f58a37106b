#pragma once

#include "UI/Common/OrderDetail/TRVOrderDetailViewController.h"

// One order of the member as fixed rows: sender (and receiver for an
// electronic-waybill order), the shipment, the order and its waybill. The
// waybill row opens the member's waybill detail. The order is asked for once;
// a failure is told and the screen goes back, as it does at once when there
// is no order number to ask for.
class TRVMySendDetailViewController : public TRVOrderDetailViewController
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43107;

    explicit TRVMySendDetailViewController(const QString& orderID = QString(), QObject* parent = nullptr)
        : TRVOrderDetailViewController(TRVOrderDetailRows::Region::Mainland, FailureAlertTag, orderID, parent)
    {
    }

    void searchOrder() override;
    void showSearchWaybillDetail();
    int heightForRowAtIndexPath(const ui::IndexPath& path) const;

protected:
    void viewDidLoad() override;
    QList<Row> registeredRows() const override;
    QString reuseIdentifier(Row row) const override;
    ui::TableViewCell* makeCell(Row row) const override;
    TRVBaseViewController* makeWaybillDetail(const QString& waybillID) override;
    void fill(ui::TableViewCell* cell, Row row) const override;
    bool isMonthlyAccount() const override;
};
