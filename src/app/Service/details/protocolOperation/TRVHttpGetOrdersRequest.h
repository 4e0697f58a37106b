#pragma once

#include "Service/details/TRVHttpRequest.h"

// "order.getOrders": a page of the member's finished ("1") or unfinished ("0") orders; the answer repeats the
// status.
class TRVHttpGetOrdersRequest : public TRVHttpRequest
{
public:
    TRVHttpGetOrdersRequest(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& pageNo,
                            const QString& pageSize, const QString& type);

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
