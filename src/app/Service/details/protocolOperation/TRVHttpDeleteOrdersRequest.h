#pragma once

#include "Service/details/TRVHttpRequest.h"

#include <QStringList>

// "order.deleteOrders": removes orders from the member's lists; the answer repeats the ids, whatever the
// server did.
class TRVHttpDeleteOrdersRequest : public TRVHttpRequest
{
public:
    TRVHttpDeleteOrdersRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                               const QStringList& ordersAry);

    const QString& memberNo() const { return m_memberNo; }
    const QStringList& ordersAry() const { return m_ordersAry; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QStringList m_ordersAry;
};
