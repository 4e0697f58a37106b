/*
 * Asks for a waybill's picture by member, waybill number and an extra type, which the other two
 * picture requests do not send.
 */
#include "Service/details/protocolOperation/TRVHttpGetWaybillImageRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The type is stored and forwarded without interpretation; choosing a value the server knows is up
// to the caller.
TRVHttpGetWaybillImageRequest::TRVHttpGetWaybillImageRequest(TRVHttpRequestDelegate* target,
                                                             const QString& memberNo,
                                                             const QString& waybillNo, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWaybillImage,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.querywaybillImage")),
      m_waybillNo(waybillNo), m_memberNo(memberNo), m_type(type)
{
}

void TRVHttpGetWaybillImageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The map is sorted by key, so the order in which the entries are written here does not affect
    // the body.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("type"), m_type}});
}
