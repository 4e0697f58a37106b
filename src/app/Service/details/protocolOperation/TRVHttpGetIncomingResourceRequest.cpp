/*
 * Builds the request that looks up a shipment's goods description by waybill. The constructor
 * stores the waybill, the member and the media type, and onCreateJsonData sends them together.
 */
#include "Service/details/protocolOperation/TRVHttpGetIncomingResourceRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetIncomingResourceRequest::TRVHttpGetIncomingResourceRequest(TRVHttpRequestDelegate* target,
                                                                     const QString& memberNo,
                                                                     const QString& waybillNo,
                                                                     const QString& mediaType)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetIncomingResource,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("shipment.queryResourcebyWaybillNo")),
      m_memberNo(memberNo), m_waybillNo(waybillNo), m_mediaType(mediaType)
{
}

void TRVHttpGetIncomingResourceRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The order of these entries doesn't matter, since QVariantMap sorts by key; it also differs
    // from the constructor's, which takes the member number first. The media type is passed on as
    // it is, with no check against known values.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("mediaType"), m_mediaType}});
}
