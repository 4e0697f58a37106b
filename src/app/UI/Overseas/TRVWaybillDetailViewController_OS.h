#pragma once

#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"

// An overseas member's own waybill: the shared route page over the member's
// query, with the latest step to share. No courier is rated here, and no
// signature picture is offered.
class TRVWaybillDetailViewController_OS : public TRVWaybillRouteViewController
{
    Q_OBJECT
public:
    static constexpr int FailureAlertTag = 43111;

    explicit TRVWaybillDetailViewController_OS(const QString& waybillID = QString(), QObject* parent = nullptr);

    void TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVAnswerTicket sendQuery() override;
};
