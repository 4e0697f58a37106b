#pragma once

#include "UI/Common/ReceivedList/TRVRouteReceivedList.h"

// The shipments addressed to an overseas member ("寄来快件"); a row opens the
// overseas waybill detail. A deletion's answer is told whatever it says.
class TRVReciveViewController_OS : public TRVRouteReceivedList
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43197;

    explicit TRVReciveViewController_OS(QObject* parent = nullptr);

protected:
    QString notSignedIdentifier() const override;
    ui::TableViewCell* makeNotSignedCell() const override;
    void openWaybill(const QString& waybillID) override;
    bool alertsOnEveryDeleteAnswer() const override { return true; }
};
