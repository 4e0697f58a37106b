#include "Service/details/protocolOperation/TRVHttpGetOrdersRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetOrdersRequest::TRVHttpGetOrdersRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                 const QString& pageNo, const QString& pageSize,
                                                 const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetOrders,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("order.getOrders")),
      m_memberNo(memberNo), m_pageNo(pageNo), m_pageSize(pageSize), m_type(type)
{
}

void TRVHttpGetOrdersRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("status"), m_type},
                                                    {QStringLiteral("pageNo"), m_pageNo},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                });
}

void TRVHttpGetOrdersRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    result.insert(QStringLiteral("type"), m_type);
}
