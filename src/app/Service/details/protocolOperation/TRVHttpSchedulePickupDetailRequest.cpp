/*
 * Asks for a waybill's pick-up reservation under "reserve.userSeekInfo", sending the waybill and
 * member numbers and naming TRVHttpService_OnSchedulePickUpDetail as the delegate's answer method.
 */
#include "Service/details/protocolOperation/TRVHttpSchedulePickupDetailRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The waybill number comes before the member number; both are texts, so a swapped call still
// compiles.
TRVHttpSchedulePickupDetailRequest::TRVHttpSchedulePickupDetailRequest(TRVHttpRequestDelegate* target,
                                                                       const QString& wayBillNo,
                                                                       const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnSchedulePickUpDetail,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("reserve.userSeekInfo")),
      m_waybillNo(wayBillNo), m_memberNo(memberNo)
{
}

void TRVHttpSchedulePickupDetailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The two numbers go in a nested map, apart from the base's entries.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo}});
}
