/*
 * Builds the courier detail request from a waybill, a member and the member's side of the
 * shipment.
 */
#include "Service/details/protocolOperation/TRVHttpGetCourierDetailRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The member number comes before the waybill number here, although the fields are declared the
// other way round. Both are QString, so swapped arguments compile without a warning and send each
// number under the other's key.
TRVHttpGetCourierDetailRequest::TRVHttpGetCourierDetailRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo,
                                                               const QString& waybillNo, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCourierDetail,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.getEmpInfo")),
      m_waybillNo(waybillNo), m_memberNo(memberNo), m_type(type)
{
}

void TRVHttpGetCourierDetailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("type"), m_type}});
}
