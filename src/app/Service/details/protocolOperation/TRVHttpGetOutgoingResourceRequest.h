/*
 * Declares a request that keeps its three parameters from construction until the body is built.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "shipment.queryResourcebyOrderNo": the goods description (text and pictures) the sender
// gave an order.
class TRVHttpGetOutgoingResourceRequest : public TRVHttpRequest
{
public:
    TRVHttpGetOutgoingResourceRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                      const QString& orderNo, const QString& mediaType);

    // The accessors return references into this object, so a caller that outlives the request must
    // copy the strings.
    const QString& memberNo() const { return m_memberNo; }
    const QString& orderNo() const { return m_orderNo; }
    const QString& mediaType() const { return m_mediaType; }

protected:
    // Extends the base body with the nested parameter map.
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_orderNo;
    QString m_mediaType;
};
