#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.querywaybillByMem": the member's own view of one waybill: its route with the
// pick-up reservation and the expected arrival.
class TRVHttpGetShipmentDetailRequest : public TRVHttpRequest
{
public:
    TRVHttpGetShipmentDetailRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& waybillNo);

    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
};
