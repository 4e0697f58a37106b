/*
 * Asks for the route of a waybill under "waybill.querywaybill". The number kept by the constructor
 * is used twice: sent in the body, then put in the result next to what the base writes.
 */
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The member number comes first here, whereas TRVHttpTrackShipmentRequest_HK takes the waybill
// number first.
TRVHttpTrackShipmentRequest::TRVHttpTrackShipmentRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                         const QString& wayBillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackShipment, 
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.querywaybill")),
      m_waybillNo(wayBillNo), m_memberNo(memberNo)
{
}

void TRVHttpTrackShipmentRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // A text never given travels as the empty text (the JSON writer makes no null of it).
    json.insert(QStringLiteral("requstParams"),
                QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo}, {QStringLiteral("memNo"), m_memberNo}});
}

void TRVHttpTrackShipmentRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Must follow the base call: insert replaces an existing "waybillNo", so the number asked for
    // stays.
    result.insert(QStringLiteral("waybillNo"), m_waybillNo);
}
