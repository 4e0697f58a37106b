#include "Service/details/protocolOperation/TRVHttpTrackOutgoingShipmentAndWaybillRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpTrackOutgoingShipmentAndWaybillRequest::TRVHttpTrackOutgoingShipmentAndWaybillRequest(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& pageNo, const QString& pageSize,
    const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackOutgoingShipmentAndWaybill,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("waybill.sendwaybillCN")),
      m_memberNo(memberNo), m_pageNo(pageNo), m_pageSize(pageSize), m_type(type)
{
}

void TRVHttpTrackOutgoingShipmentAndWaybillRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("pageNo"), m_pageNo},
                                                            {QStringLiteral("pageSize"), m_pageSize},
                                                            {QStringLiteral("isSign"), m_type}});
}

// What was sent, whatever the server put under the same keys: the facade routes by it.
void TRVHttpTrackOutgoingShipmentAndWaybillRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    result.insert(QStringLiteral("type"), m_type);
}
