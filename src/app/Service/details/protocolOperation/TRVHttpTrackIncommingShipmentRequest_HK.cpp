#include "Service/details/protocolOperation/TRVHttpTrackIncommingShipmentRequest_HK.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpTrackIncommingShipmentRequest_HK::TRVHttpTrackIncommingShipmentRequest_HK(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& pageNo, const QString& pageSize,
    const QString& isDelivered)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackIncommingShipment_HK,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("waybill.recwaybillHK")),
      m_memberNo(memberNo), m_pageNo(pageNo), m_pageSize(pageSize), m_isDelivered(isDelivered)
{
}

void TRVHttpTrackIncommingShipmentRequest_HK::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("pageNo"), m_pageNo},
                                                            {QStringLiteral("pageSize"), m_pageSize},
                                                            {QStringLiteral("isSign"), m_isDelivered}});
}

// What was sent, whatever the server put under the same keys: the facade routes by it.
void TRVHttpTrackIncommingShipmentRequest_HK::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    result.insert(QStringLiteral("type"), m_isDelivered);
}
