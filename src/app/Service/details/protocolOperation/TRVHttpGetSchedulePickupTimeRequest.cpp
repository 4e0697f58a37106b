/*
 * Asks for the pick-up times open to a waybill; the constructor selects the call and the body
 * method supplies the waybill and the member.
 */
#include "Service/details/protocolOperation/TRVHttpGetSchedulePickupTimeRequest.h"

#include "Persistence/TRVPersistentManager.h"

// Takes the member number before the waybill number, the reverse of the field order, so callers
// must mind the position of the two strings.
TRVHttpGetSchedulePickupTimeRequest::TRVHttpGetSchedulePickupTimeRequest(TRVHttpRequestDelegate* target,
                                                                         const QString& memberNo,
                                                                         const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetSchedulePickupTime,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("reserve.reserveTime")),
      m_waybillNo(waybillNo), m_memberNo(memberNo)
{
}

void TRVHttpGetSchedulePickupTimeRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo}});
}
