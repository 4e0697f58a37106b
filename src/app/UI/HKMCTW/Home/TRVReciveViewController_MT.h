#pragma once

#include "UI/Common/ReceivedList/TRVRouteReceivedList.h"

// The shipments addressed to a Macau or Taiwan member ("寄来快件"); a row
// opens the waybill's public tracking page. A forward another screen made
// is not this list's to tell.
class TRVReciveViewController_MT : public TRVRouteReceivedList
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43198;

    explicit TRVReciveViewController_MT(QObject* parent = nullptr);

protected:
    QString notSignedIdentifier() const override;
    ui::TableViewCell* makeNotSignedCell() const override;
    void openWaybill(const QString& waybillID) override;
};
