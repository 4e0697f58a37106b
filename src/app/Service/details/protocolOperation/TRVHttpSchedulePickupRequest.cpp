/*
 * Books a pick-up under "reserve.userSeek": the constructor stores the waybill, the member, the
 * day and the time range, and onCreateJsonData writes them as one nested map after the base's
 * entries.
 */
#include "Service/details/protocolOperation/TRVHttpSchedulePickupRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpSchedulePickupRequest::TRVHttpSchedulePickupRequest(TRVHttpRequestDelegate* target,
                                                           const QString& wayBillNo, const QString& memberNo,
                                                           const QString& reserveDate,
                                                           const QString& reserveTimeRange)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnSchedulePickUp,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("reserve.userSeek")),
      m_waybillNo(wayBillNo), m_memberNo(memberNo), m_reserveDate(reserveDate),
      m_reserveTimeRange(reserveTimeRange)
{
}

void TRVHttpSchedulePickupRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The day and the time range are two separate texts, sent with no parsing or formatting here,
    // so the caller must supply them in the form the service reads.
    json.insert(QStringLiteral("requstParams"),
                QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                            {QStringLiteral("memNo"), m_memberNo},
                            {QStringLiteral("reserveDate"), m_reserveDate},
                            {QStringLiteral("reserveTimeRange"), m_reserveTimeRange}});
}
