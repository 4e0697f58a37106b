/*
 * Sends one operation on an order and repeats that operation in the answer. m_type links the two
 * halves: onCreateJsonData sends it to choose what happens to the order, and onCreateResultDict
 * returns it, because all operations share one answer method.
 */
#include "Service/details/protocolOperation/TRVHttpChangeOrderRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpChangeOrderRequest::TRVHttpChangeOrderRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                     const QString& orderNo, const QString& comments,
                                                     const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnChangeOrder,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("order.changeOrder")),
      m_memberNo(memberNo), m_orderNo(orderNo), m_comments(comments), m_type(type)
{
}

void TRVHttpChangeOrderRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Two members change name on the way: m_type becomes "operationType" and m_comments becomes
    // "memo".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("operationType"), m_type},
                                                    {QStringLiteral("orderNo"), m_orderNo},
                                                    {QStringLiteral("memo"), m_comments},
                                                });
}

void TRVHttpChangeOrderRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // A cancellation made with "3" sends "operationType": "3" and its result holds "type": "3".
    result.insert(QStringLiteral("type"), m_type);
}
