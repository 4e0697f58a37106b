/*
 * Asks for a waybill's details as seen by a given member, sending both numbers in the nested
 * parameter map.
 */
#include "Service/details/protocolOperation/TRVHttpGetShipmentDetailRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The answer goes to TRVHttpService_OnGetWaybillDetail: the handler says "Waybill" where the class
// says "Shipment", which matters when searching for the receiver.
TRVHttpGetShipmentDetailRequest::TRVHttpGetShipmentDetailRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWaybillDetail,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.querywaybillByMem")),
      m_waybillNo(waybillNo), m_memberNo(memberNo)
{
}

void TRVHttpGetShipmentDetailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo}});
}
