#pragma once

#include "UI/Common/OrderDetail/TRVOrderDetailViewController.h"

// The order detail of Hong Kong, Macau and Taiwan: five rows for an ordinary
// order (with its destination), four for an electronic-waybill order; the
// waybill opens the Hong Kong detail for country code 2, else the Macau and
// Taiwan one.
class TRVMySendDetailViewController_HMT : public TRVOrderDetailViewController
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43106;
    explicit TRVMySendDetailViewController_HMT(const QString& orderID = QString(), QObject* parent = nullptr)
        : TRVOrderDetailViewController(TRVOrderDetailRows::Region::HMT, FailureAlertTag, orderID, parent)
    {
    }

protected:
    QList<Row> registeredRows() const override;
    QString reuseIdentifier(Row row) const override;
    ui::TableViewCell* makeCell(Row row) const override;
    TRVBaseViewController* makeWaybillDetail(const QString& waybillID) override;
};
