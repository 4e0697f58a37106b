/*
 * Asks for one page of the stores that can take over a shipment's delivery, keeping the shipment,
 * the member and the page position until the body is built.
 */
#include "Service/details/protocolOperation/TRVHttpGetTransferDeliveryStoreRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The waybill number comes before the member number, though the fields are declared the other way
// round; with four QString arguments, a wrong order is not a compile error.
TRVHttpGetTransferDeliveryStoreRequest::TRVHttpGetTransferDeliveryStoreRequest(TRVHttpRequestDelegate* target,
                                                                               const QString& waybillNo,
                                                                               const QString& memberNo,
                                                                               const QString& currentPage,
                                                                               const QString& pageSize)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetTransferDeliveryStore,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.changes")),
      m_memberNo(memberNo), m_waybillNo(waybillNo), m_currentPage(currentPage), m_pageSize(pageSize)
{
}

void TRVHttpGetTransferDeliveryStoreRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The stored m_currentPage is sent as "pageNo", whereas the point-detail request sends its
    // page as "currentPage"; the keys are not interchangeable.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("pageNo"), m_currentPage},
                                                            {QStringLiteral("pageSize"), m_pageSize}});
}
