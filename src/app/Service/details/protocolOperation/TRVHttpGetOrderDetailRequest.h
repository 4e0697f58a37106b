/*
 * Declares a request that keeps an order number and a member number from construction until the
 * JSON body is made.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "order.getOrderDetails": one order with its sender and receiver.
class TRVHttpGetOrderDetailRequest : public TRVHttpRequest
{
public:
    TRVHttpGetOrderDetailRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                 const QString& orderNo);

    // A reference to the stored string, usable while the request exists.
    const QString& memberNo() const { return m_memberNo; }
    const QString& orderNo() const { return m_orderNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_orderNo;
};
