#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.cancelChange": takes back the delivery of a received shipment to a store.
class TRVHttpCancelTransferDeliveryRequest : public TRVHttpRequest
{
public:
    TRVHttpCancelTransferDeliveryRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                         const QString& waybillNo);

    const QString& memberNo() const { return m_memberNo; }
    const QString& waybillNo() const { return m_waybillNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_waybillNo;
};
