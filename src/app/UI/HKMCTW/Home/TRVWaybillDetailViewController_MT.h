#pragma once

#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"

// The member's own waybill in Macau and Taiwan: the shared route page over
// the member's query, with the latest step to share and the courier to rate.
// waybillType 0: a waybill the member receives; 1: one he sent.
class TRVWaybillDetailViewController_MT : public TRVWaybillRouteViewController
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43111;

    explicit TRVWaybillDetailViewController_MT(const QString& waybillID = QString(), int waybillType = 2,
                                               QObject* parent = nullptr);

    void TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVAnswerTicket sendQuery() override;
    TRVBaseViewController* courierRatingScreen(const TRVCourierDetailItem& item) override;
};
