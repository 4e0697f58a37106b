#pragma once

#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"

// The public route of one waybill number for Hong Kong, Macau, Taiwan and
// overseas users: the shared route page over the public query. Nobody needs
// to be logged in; nothing is shared and no courier rated here.
class TRVSearchWaybillDetailViewController_HMT : public TRVWaybillRouteViewController
{
    Q_OBJECT
public:
    // The public page, for anyone; its memos are the device's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int FailureAlertTag = 43111;

    explicit TRVSearchWaybillDetailViewController_HMT(const QString& waybillID = QString(),
                                                      QObject* parent = nullptr);

    void TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVAnswerTicket sendQuery() override;
};
