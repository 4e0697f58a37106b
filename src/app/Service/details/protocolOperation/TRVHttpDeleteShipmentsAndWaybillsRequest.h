#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.deleteSendWaybillsCN": takes orders and waybills off one of the
// member's three sent lists; the answer carries the list code and the numbers
// sent back.
class TRVHttpDeleteShipmentsAndWaybillsRequest : public TRVHttpRequest
{
public:
    TRVHttpDeleteShipmentsAndWaybillsRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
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
