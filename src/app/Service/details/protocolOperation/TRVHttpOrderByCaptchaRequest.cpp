/*
 * Places an order through order.vaildateCodeOrder, leaving the layout of the order to TRVOrderBody
 * and choosing only the variant.
 */
#include "Service/details/protocolOperation/TRVHttpOrderByCaptchaRequest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/protocolOperation/TRVOrderBody.h"

TRVHttpOrderByCaptchaRequest::TRVHttpOrderByCaptchaRequest(TRVHttpRequestDelegate* target,
                                                           const TRVOrderItem& orderItem)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnOrderedByCaptcha,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("order.vaildateCodeOrder")),
      m_orderItem(orderItem)
{
}

// Not const, because building the body completes null fields in m_orderItem.
QVariantMap TRVHttpOrderByCaptchaRequest::createOrderItemJson()
{
    // Only withValiCode is switched on; the variant's other options keep their defaults. The
    // region code is looked up at each build, not stored at construction.
    return TRVOrderBody::createOrderItemJson(m_orderItem, TRVOrderBody::Variant{.withValiCode = true},
                                             headField().value(QStringLiteral("region_code")));
}

void TRVHttpOrderByCaptchaRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), createOrderItemJson());
}
