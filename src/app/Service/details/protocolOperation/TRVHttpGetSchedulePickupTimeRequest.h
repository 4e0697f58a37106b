#pragma once

#include "Service/details/TRVHttpRequest.h"

// "reserve.reserveTime": the days and time ranges at which a waybill can be
// picked up.
class TRVHttpGetSchedulePickupTimeRequest : public TRVHttpRequest
{
public:
    TRVHttpGetSchedulePickupTimeRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                        const QString& waybillNo);

    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
};
