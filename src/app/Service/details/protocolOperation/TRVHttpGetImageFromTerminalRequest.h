/*
 * Declares a request that identifies the order by two strings fixed at construction.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "order.selfTerminalsPrint": the picture with which a self-service terminal prints
// an order.
class TRVHttpGetImageFromTerminalRequest : public TRVHttpRequest
{
public:
    TRVHttpGetImageFromTerminalRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                       const QString& orderNo);

    // Refers to the request's own string; copy it if it has to outlive the request.
    const QString& memberNo() const { return m_memberNo; }
    const QString& orderNo() const { return m_orderNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_orderNo;
};
