#pragma once

#include "UI/Common/WaybillQuery/TRVWaybillQueryViewController.h"

// The overseas track-a-shipment screen: the shared query screen opening the
// regional public waybill page, in the overseas texts.
class TRVSearchWaybillViewController_OS : public TRVWaybillQueryViewController
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43201;

    explicit TRVSearchWaybillViewController_OS(QObject* parent = nullptr);

protected:
    void openDetail(const QString& waybillID, bool animated) override;
};
