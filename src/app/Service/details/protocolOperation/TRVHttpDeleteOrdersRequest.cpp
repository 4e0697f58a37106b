/*
 * Deletes several orders with one request. The stored list serves both directions:
 * onCreateJsonData sends it with the member number, and onCreateResultDict puts the same list into
 * the answer.
 */
#include "Service/details/protocolOperation/TRVHttpDeleteOrdersRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpDeleteOrdersRequest::TRVHttpDeleteOrdersRequest(TRVHttpRequestDelegate* target,
                                                       const QString& memberNo, const QStringList& ordersAry)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnDeleteOrders,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("order.deleteOrders")),
      m_memberNo(memberNo), m_ordersAry(ordersAry)
{
}

void TRVHttpDeleteOrdersRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The orders travel under "ids", the same key the answer uses. An empty list is still sent, as
    // an empty "ids".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("ids"), m_ordersAry},
                                                });
}

void TRVHttpDeleteOrdersRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // This is the requested list, not a list of confirmed deletions; it must follow the base call
    // to win over an "ids" already there.
    result.insert(QStringLiteral("ids"), m_ordersAry);
}
