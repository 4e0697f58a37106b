#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.sendwaybillCN": one page of one of the member's three lists of
// sent orders and waybills ("0" cancelled, "1" not yet signed for, "2" signed
// for); the answer carries the list code back as "type".
class TRVHttpTrackOutgoingShipmentAndWaybillRequest : public TRVHttpRequest
{
public:
    TRVHttpTrackOutgoingShipmentAndWaybillRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                  const QString& pageNo, const QString& pageSize,
                                                  const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& pageNo() const { return m_pageNo; }
    const QString& pageSize() const { return m_pageSize; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_pageNo;
    QString m_pageSize;
    QString m_type;
};
