/*
 * Asks for the barcode of a waybill, naming the member along with the waybill number in the nested
 * parameters.
 */
#include "Service/details/protocolOperation/TRVHttpGetWaybillBarcodeRequest.h"

#include "Persistence/TRVPersistentManager.h"

// Both numbers are plain strings that are stored unchecked, so an empty one would go into the body
// as it is.
TRVHttpGetWaybillBarcodeRequest::TRVHttpGetWaybillBarcodeRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWaybillBarcode,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("waybill.barCode")),
      m_memberNo(memberNo), m_waybillNo(waybillNo)
{
}

void TRVHttpGetWaybillBarcodeRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("waybillNo"), m_waybillNo}});
}
