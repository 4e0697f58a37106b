#pragma once

#include "Service/details/TRVHttpRequest.h"

// "hk.book.deliverTime": the days and times at which a Hong Kong waybill
// can be delivered.
class TRVHttpGetScheduleDeliveryTimeRequest_HK : public TRVHttpRequest
{
public:
    TRVHttpGetScheduleDeliveryTimeRequest_HK(TRVHttpRequestDelegate* target, const QString& memberNo,
                                             const QString& waybillNo);

    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
};
