/*
 * Sends a received shipment to a store under "waybill.change". Two factories choose the type text,
 * "1" for a new delivery and "2" for a change, and pass the same answer method to the public
 * constructor. The type then travels twice: in the body for the service, and in the result for the
 * delegate.
 */
#include "Service/details/protocolOperation/TRVHttpTransferDeliveryRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The answer method is a parameter here, where the other request classes fix it. The virtual
// address comes before the waybill number, but its field is declared after the member number.
TRVHttpTransferDeliveryRequest::TRVHttpTransferDeliveryRequest(
    TRVHttpRequestDelegate* target, TRVRequestAnswer sel, const QString& storeId, const QString& storeName,
    const QString& deptCode, const QString& virtualAddress, const QString& waybillNo, const QString& memberNo,
    const QString& type)
    : TRVHttpRequest(target, sel, TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.change")),
      m_storeId(storeId), m_storeName(storeName), m_deptCode(deptCode), m_waybillNo(waybillNo),
      m_memberNo(memberNo), m_virtualAddress(virtualAddress), m_type(type)
{
}

std::unique_ptr<TRVHttpTransferDeliveryRequest> TRVHttpTransferDeliveryRequest::initSubmitTransferDelivery(
    TRVHttpRequestDelegate* target, const QString& storeId, const QString& storeName, const QString& deptCode,
    const QString& virtualAddress, const QString& waybillNo, const QString& memberNo)
{
    // The caller owns the request returned. The literal "1" ends up in m_type, so the body and the
    // result both carry "1".
    return std::make_unique<TRVHttpTransferDeliveryRequest>(
        target, &TRVHttpRequestDelegate::TRVHttpService_OnTransferDelivery, storeId, storeName, deptCode,
        virtualAddress, waybillNo, memberNo, QStringLiteral("1"));
}

std::unique_ptr<TRVHttpTransferDeliveryRequest> TRVHttpTransferDeliveryRequest::initChangeTransferDelivery(
    TRVHttpRequestDelegate* target, const QString& storeId, const QString& storeName, const QString& deptCode,
    const QString& virtualAddress, const QString& waybillNo, const QString& memberNo)
{
    // Only the closing "2" differs from initSubmitTransferDelivery, so a change to the
    // constructor's arguments must be made in both.
    return std::make_unique<TRVHttpTransferDeliveryRequest>(
        target, &TRVHttpRequestDelegate::TRVHttpService_OnTransferDelivery, storeId, storeName, deptCode,
        virtualAddress, waybillNo, memberNo, QStringLiteral("2"));
}

void TRVHttpTransferDeliveryRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The keys "store_id" and "store_name" have underscores while the others do not.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("store_id"), m_storeId},
                                                            {QStringLiteral("store_name"), m_storeName},
                                                            {QStringLiteral("deptCode"), m_deptCode},
                                                            {QStringLiteral("virtualAddr"), m_virtualAddress},
                                                            {QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("type"), m_type}});
}

// The two kinds of change answer at one method: the type sent tells them apart,
// whatever the server put under the same key.
void TRVHttpTransferDeliveryRequest::onCreateResultDict(QVariantMap& result)
{
    // The base runs first because insert replaces a value under an existing key; the other way
    // round, a "type" from the base could win.
    TRVHttpRequest::onCreateResultDict(result);
    result.insert(QStringLiteral("type"), m_type);
}
