#pragma once

#include "Service/details/TRVHttpRequest.h"

// "shipment.queryResourcebyWaybillNo": the goods description of a shipment, found by its
// waybill by the receiver.
class TRVHttpGetIncomingResourceRequest : public TRVHttpRequest
{
public:
    TRVHttpGetIncomingResourceRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                      const QString& waybillNo, const QString& mediaType);

    const QString& memberNo() const { return m_memberNo; }
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& mediaType() const { return m_mediaType; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_waybillNo;
    QString m_mediaType;
};
