#pragma once

#include "UI/Common/WaybillQuery/TRVWaybillQueryViewController.h"

// The track-a-shipment screen of Hong Kong, Macau and Taiwan: the shared
// query screen opening the regional public waybill page.
class TRVSearchWaybillViewController_HMT : public TRVWaybillQueryViewController
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43202;

    explicit TRVSearchWaybillViewController_HMT(QObject* parent = nullptr);

protected:
    void openDetail(const QString& waybillID, bool animated) override;
    TRVCellClass historyCell() const override;
};
