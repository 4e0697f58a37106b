/*
 * Asks for a waybill's signature picture on behalf of a member, with no SMS code in the
 * parameters.
 */
#include "Service/details/protocolOperation/TRVHttpGetWaybillImageByHomeRequest.h"

#include "Persistence/TRVPersistentManager.h"

// Has a reply handler separate from those of the other two picture requests, so the receiver can
// tell by the handler which way the picture was asked for.
TRVHttpGetWaybillImageByHomeRequest::TRVHttpGetWaybillImageByHomeRequest(TRVHttpRequestDelegate* target,
                                                                         const QString& memberNo,
                                                                         const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWaybillImageByHome,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.querywaybillImageHome")),
      m_waybill(waybillNo), m_memberNo(memberNo)
{
}

void TRVHttpGetWaybillImageByHomeRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"),
                QVariantMap{{QStringLiteral("memNo"), m_memberNo}, {QStringLiteral("waybillNo"), m_waybill}});
}
