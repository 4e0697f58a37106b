/*
 * Names the shipment and the member for the "waybill.cancelChange" call. The constructor fixes
 * where the call goes and which method takes the answer; the base asks for the parameters later,
 * through onCreateJsonData.
 */
#include "Service/details/protocolOperation/TRVHttpCancelTransferDeliveryRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpCancelTransferDeliveryRequest::TRVHttpCancelTransferDeliveryRequest(TRVHttpRequestDelegate* target,
                                                                           const QString& memberNo,
                                                                           const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnCancelTransferDelivery,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("waybill.cancelChange")),
      m_memberNo(memberNo), m_waybillNo(waybillNo)
{
}

void TRVHttpCancelTransferDeliveryRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The result gets no waybill number from this class, so a receiver that needs it must remember
    // it.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("waybillNo"), m_waybillNo}});
}
