#pragma once

#include "Service/TRVOrderItem.h"
#include "Service/details/TRVHttpRequest.h"

// "order.vaildateCodeOrder": a member's order confirmed by an SMS code.
class TRVHttpOrderByCaptchaRequest : public TRVHttpRequest
{
public:
    TRVHttpOrderByCaptchaRequest(TRVHttpRequestDelegate* target, const TRVOrderItem& orderItem);

    // The request's own copy of the order; its null fields are completed when the body is built.
    const TRVOrderItem& orderItem() const { return m_orderItem; }
    QVariantMap createOrderItemJson();

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    TRVOrderItem m_orderItem;
};
