/*
 * Declares the query for one reservation, whose two values are set once, by the constructor.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "reserve.userSeekInfo": the pick-up reservation made for a waybill.
class TRVHttpSchedulePickupDetailRequest : public TRVHttpRequest
{
public:
    TRVHttpSchedulePickupDetailRequest(TRVHttpRequestDelegate* target, const QString& wayBillNo,
                                       const QString& memberNo);

    // The references stay good only as long as the request does.
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
};
