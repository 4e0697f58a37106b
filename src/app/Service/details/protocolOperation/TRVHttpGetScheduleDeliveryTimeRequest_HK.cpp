/*
 * Asks for the delivery times open to a Hong Kong waybill, with its own method name and its own
 * reply handler.
 */
#include "Service/details/protocolOperation/TRVHttpGetScheduleDeliveryTimeRequest_HK.h"

#include "Persistence/TRVPersistentManager.h"

// The member number comes first in the arguments although the waybill number is the first field;
// both are QString, so a swap would compile.
TRVHttpGetScheduleDeliveryTimeRequest_HK::TRVHttpGetScheduleDeliveryTimeRequest_HK(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetScheduleDeliveryTime_HK,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("hk.book.deliverTime")),
      m_waybillNo(waybillNo), m_memberNo(memberNo)
{
}

void TRVHttpGetScheduleDeliveryTimeRequest_HK::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo}});
}
