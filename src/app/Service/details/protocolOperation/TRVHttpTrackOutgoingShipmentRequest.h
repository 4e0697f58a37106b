#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.sendwaybill": one page of the shipments the member sent, delivered or
// not ("isSign" "1" or "0"); the answer carries that code back as "type".
class TRVHttpTrackOutgoingShipmentRequest : public TRVHttpRequest
{
public:
    TRVHttpTrackOutgoingShipmentRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                        const QString& pageNo, const QString& pageSize,
                                        const QString& isDelivered);

    const QString& memberNo() const { return m_memberNo; }
    const QString& pageNo() const { return m_pageNo; }
    const QString& pageSize() const { return m_pageSize; }
    const QString& isDelivered() const { return m_isDelivered; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_pageNo;
    QString m_pageSize;
    QString m_isDelivered;
};
