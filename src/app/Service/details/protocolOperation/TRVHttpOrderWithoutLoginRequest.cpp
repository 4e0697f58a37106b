/*
 * Places an order through order.callOrderNoLogin, using the same TRVOrderBody builder as the other
 * order requests but with two options switched on.
 */
#include "Service/details/protocolOperation/TRVHttpOrderWithoutLoginRequest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/protocolOperation/TRVOrderBody.h"

TRVHttpOrderWithoutLoginRequest::TRVHttpOrderWithoutLoginRequest(TRVHttpRequestDelegate* target,
                                                                 const TRVOrderItem& orderItem)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnOrderedWithoutLogin,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("order.callOrderNoLogin")),
      m_orderItem(orderItem)
{
}

QVariantMap TRVHttpOrderWithoutLoginRequest::createOrderItemJson()
{
    // withValiCode adds the SMS code and withIsDefault the default-address mark of the contacts.
    // Designated initializers must follow the order in which Variant declares its members, so keep
    // them in this sequence.
    return TRVOrderBody::createOrderItemJson(
        m_orderItem, TRVOrderBody::Variant{.withValiCode = true, .withIsDefault = true},
        headField().value(QStringLiteral("region_code")));
}

void TRVHttpOrderWithoutLoginRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), createOrderItemJson());
}
