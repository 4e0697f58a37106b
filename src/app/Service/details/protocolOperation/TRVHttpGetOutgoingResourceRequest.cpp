/*
 * Builds the request for an order's goods description: the constructor fixes the handler, URL and
 * method name, and onCreateJsonData adds the stored values to the body.
 */
#include "Service/details/protocolOperation/TRVHttpGetOutgoingResourceRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The URL is read from the persistent manager while the request is being constructed, so the
// manager must be usable by then.
TRVHttpGetOutgoingResourceRequest::TRVHttpGetOutgoingResourceRequest(TRVHttpRequestDelegate* target,
                                                                     const QString& memberNo,
                                                                     const QString& orderNo,
                                                                     const QString& mediaType)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetOutgoingResource,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("shipment.queryResourcebyOrderNo")),
      m_memberNo(memberNo), m_orderNo(orderNo), m_mediaType(mediaType)
{
}

void TRVHttpGetOutgoingResourceRequest::onCreateJsonData(QVariantMap& json)
{
    // The base fills the map first; the insert below then adds to it and would replace an earlier
    // "requstParams".
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("orderNo"), m_orderNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("mediaType"), m_mediaType}});
}
