/*
 * Deletes a mixed batch of orders and waybills from one of the member's lists. The list code in
 * m_type and the numbers in m_shipmentsAry go out in the body and come back in the answer from the
 * same members, so the two always agree.
 */
#include "Service/details/protocolOperation/TRVHttpDeleteShipmentsAndWaybillsRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpDeleteShipmentsAndWaybillsRequest::TRVHttpDeleteShipmentsAndWaybillsRequest(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QStringList& shipmentsAry,
    const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnDeleteShipmentsAndWaybills,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.deleteSendWaybillsCN")),
      m_memberNo(memberNo), m_shipmentsAry(shipmentsAry), m_type(type)
{
}

void TRVHttpDeleteShipmentsAndWaybillsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Numbers of both kinds share the one "ids" list, with nothing here to tell an order from a
    // waybill.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("ids"), m_shipmentsAry},
                                                            {QStringLiteral("type"), m_type}});
}

// What was sent, whatever the server put under the same keys: the facade routes by it.
void TRVHttpDeleteShipmentsAndWaybillsRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Both inserts follow the base call because QVariantMap::insert replaces an existing value;
    // called the other way round, the base class could overwrite them.
    result.insert(QStringLiteral("type"), m_type);
    result.insert(QStringLiteral("ids"), m_shipmentsAry);
}
