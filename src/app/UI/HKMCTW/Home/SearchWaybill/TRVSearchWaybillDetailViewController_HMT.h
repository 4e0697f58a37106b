#pragma once

#include "UI/Common/WaybillRoute/TRVWaybillRouteViewController.h"

// The public route of one waybill number for Hong Kong, Macau, Taiwan and
// overseas users: the shared route page over the public query. Nobody needs
// to be logged in; nothing is shared and no courier rated here.
class TRVSearchWaybillDetailViewController_HMT : public TRVWaybillRouteViewController
{
    Q_OBJECT
public:
    // Who the page is opened for: anyone (the query tools, a typed number),
    // or the member whose list or message named the waybill.
    enum class Opened { ForAnyone, ForTheMember };

    // The public page, for anyone, stays (its memos are the device's); opened
    // from a member's list or message it is one of that member's shipments,
    // its number and route, and closes with the member.
    MemberHold memberHold() const override
    {
        return m_opened == Opened::ForTheMember ? MemberHold::OneObject : MemberHold::Nothing;
    }
    static constexpr int FailureAlertTag = 43111;

    explicit TRVSearchWaybillDetailViewController_HMT(const QString& waybillID = QString(),
                                                      QObject* parent = nullptr);
    TRVSearchWaybillDetailViewController_HMT(const QString& waybillID, Opened opened, QObject* parent = nullptr);

    void TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVAnswerTicket sendQuery() override;

private:
    Opened m_opened = Opened::ForAnyone;
};
