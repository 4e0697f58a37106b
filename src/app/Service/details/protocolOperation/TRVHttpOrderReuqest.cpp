/*
 * Places an order through order.callNewOrder; TRVOrderBody lays out the order, and the result
 * becomes the request's parameters.
 */
#include "Service/details/protocolOperation/TRVHttpOrderReuqest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/protocolOperation/TRVOrderBody.h"

TRVHttpOrderReuqest::TRVHttpOrderReuqest(TRVHttpRequestDelegate* target, const TRVOrderItem& orderItem)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnOrdered,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("order.callNewOrder")),
      m_orderItem(orderItem)
{
}

QVariantMap TRVHttpOrderReuqest::createOrderItemJson()
{
    // The empty braces leave the variant's options at their defaults, unlike the captcha order,
    // which turns on withValiCode. The region code comes from the head fields at build time.
    return TRVOrderBody::createOrderItemJson(m_orderItem, TRVOrderBody::Variant{},
                                             headField().value(QStringLiteral("region_code")));
}

void TRVHttpOrderReuqest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), createOrderItemJson());
}
