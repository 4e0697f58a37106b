#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.deleteWaybills": takes waybills off the member's sent ("1") or received
// ("0") list; the answer carries the type and the numbers sent back, by which
// the waybills held back from the lists are released.
class TRVHttpDeleteShipmentsRequest : public TRVHttpRequest
{
public:
    TRVHttpDeleteShipmentsRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                  const QStringList& shipmentsAry, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QStringList& shipmentsAry() const { return m_shipmentsAry; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QStringList m_shipmentsAry;
    QString m_type;
};
