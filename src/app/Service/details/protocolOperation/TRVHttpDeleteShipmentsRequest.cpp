/*
 * Deletes waybills from one of a member's two lists. It has the same body and result keys as
 * TRVHttpDeleteShipmentsAndWaybillsRequest, but a different remote method and answer method, so
 * the two are not interchangeable.
 */
#include "Service/details/protocolOperation/TRVHttpDeleteShipmentsRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpDeleteShipmentsRequest::TRVHttpDeleteShipmentsRequest(TRVHttpRequestDelegate* target,
                                                             const QString& memberNo,
                                                             const QStringList& shipmentsAry,
                                                             const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnDeleteShipments,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.deleteWaybills")),
      m_memberNo(memberNo), m_shipmentsAry(shipmentsAry), m_type(type)
{
}

void TRVHttpDeleteShipmentsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // For waybills A and B on the sent list, "ids" is ["A", "B"] and "type" is "1". The type is
    // passed on unchecked, so the caller must supply a valid code.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("ids"), m_shipmentsAry},
                                                            {QStringLiteral("type"), m_type}});
}

// What was sent, whatever the server put under the same keys: the facade routes by it.
void TRVHttpDeleteShipmentsRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Taken from the members rather than from the reply, so the receiver gets the same type and
    // numbers that onCreateJsonData sent.
    result.insert(QStringLiteral("type"), m_type);
    result.insert(QStringLiteral("ids"), m_shipmentsAry);
}
