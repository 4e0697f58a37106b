#pragma once

#include "UI/Common/OrderDetail/TRVOrderDetailViewController.h"

// The overseas order detail: always four rows (no destination); the waybill
// opens the overseas waybill detail.
class TRVMySendDetailViewController_OS : public TRVOrderDetailViewController
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43105;
    explicit TRVMySendDetailViewController_OS(const QString& orderID = QString(), QObject* parent = nullptr)
        : TRVOrderDetailViewController(TRVOrderDetailRows::Region::Overseas, FailureAlertTag, orderID, parent)
    {
    }

protected:
    QList<Row> registeredRows() const override;
    QString reuseIdentifier(Row row) const override;
    ui::TableViewCell* makeCell(Row row) const override;
    TRVBaseViewController* makeWaybillDetail(const QString& waybillID) override;
};
