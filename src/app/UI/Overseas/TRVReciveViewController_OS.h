#pragma once

#include "UI/Common/ReceivedList/TRVRouteReceivedList.h"

// The shipments addressed to an overseas member ("寄来快件"); a row opens the
// overseas waybill detail. A deletion's answer is told whatever it says.
// Delivered rows are deleted by a swipe or all through "清空全部", never
// picked several at a time, and show their memo without editing it.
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
    void registerCells(TRVTableView* table) override;
    QString signedIdentifier() const override;
    int signedHeight() const override;
    int signedRowHeight(int row, int width) const override;
    bool offersMultipleDeletion() const override { return false; }
    bool alertsOnEveryDeleteAnswer() const override { return true; }
};
