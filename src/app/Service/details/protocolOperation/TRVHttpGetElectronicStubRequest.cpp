/*
 * Builds the request for a waybill's electronic stub, sending the member number together with the
 * waybill number.
 */
#include "Service/details/protocolOperation/TRVHttpGetElectronicStubRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetElectronicStubRequest::TRVHttpGetElectronicStubRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& waybillNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetElectronicStub,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.electronicStubs")),
      m_memberNo(memberNo), m_waybillNo(waybillNo)
{
}

// Adds one nested map to the body instead of two top-level entries, which keeps these parameters
// apart from what the base class writes.
void TRVHttpGetElectronicStubRequest::onCreateJsonData(QVariantMap& json)
{
    // Call this before the insert, so that the base class can't overwrite the parameters.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("waybillNo"), m_waybillNo}});
}
