/*
 * Asks for one Hong Kong waybill under "waybill.queryHKwaybill", sending the waybill and member
 * numbers. Unlike TRVHttpTrackShipmentRequest it leaves the result to the base and does not add
 * the number asked for.
 */
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest_HK.h"

#include "Persistence/TRVPersistentManager.h"

// The waybill number comes first, the reverse of TRVHttpTrackShipmentRequest; a call moved between
// the two classes must swap its arguments.
TRVHttpTrackShipmentRequest_HK::TRVHttpTrackShipmentRequest_HK(TRVHttpRequestDelegate* target,
                                                               const QString& wayBillNo,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackShipment_HK,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.queryHKwaybill")),
      m_waybillNo(wayBillNo), m_memberNo(memberNo)
{
}

void TRVHttpTrackShipmentRequest_HK::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo}});
}
