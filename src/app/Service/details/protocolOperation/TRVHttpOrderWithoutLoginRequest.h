#pragma once

#include "Service/TRVOrderItem.h"
#include "Service/details/TRVHttpRequest.h"

// "order.callOrderNoLogin": an order placed without logging in, confirmed by an SMS code;
// its contacts also say whether they are the default address.
class TRVHttpOrderWithoutLoginRequest : public TRVHttpRequest
{
public:
    TRVHttpOrderWithoutLoginRequest(TRVHttpRequestDelegate* target, const TRVOrderItem& orderItem);

    // The request's own copy of the order; its null fields are completed when the body is built.
    const TRVOrderItem& orderItem() const { return m_orderItem; }
    QVariantMap createOrderItemJson();

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    TRVOrderItem m_orderItem;
};
