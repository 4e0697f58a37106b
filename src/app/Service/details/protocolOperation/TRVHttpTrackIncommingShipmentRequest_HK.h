#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.recwaybillHK": one page of the Hong Kong shipments addressed to the
// member, delivered or not; the answer carries the code back as "type".
class TRVHttpTrackIncommingShipmentRequest_HK : public TRVHttpRequest
{
public:
    TRVHttpTrackIncommingShipmentRequest_HK(TRVHttpRequestDelegate* target, const QString& memberNo,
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
