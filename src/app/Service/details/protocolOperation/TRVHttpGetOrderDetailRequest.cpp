/*
 * Builds the request for one order's details, naming the order and the member who asks.
 */
#include "Service/details/protocolOperation/TRVHttpGetOrderDetailRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetOrderDetailRequest::TRVHttpGetOrderDetailRequest(TRVHttpRequestDelegate* target,
                                                           const QString& memberNo, const QString& orderNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetOrderDetail,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("order.getOrderDetails")),
      m_memberNo(memberNo), m_orderNo(orderNo)
{
}

void TRVHttpGetOrderDetailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The order number stands first here but second in the constructor; this has no effect,
    // because each value is tied to its key and the map sorts its keys itself.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("orderNo"), m_orderNo},
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
