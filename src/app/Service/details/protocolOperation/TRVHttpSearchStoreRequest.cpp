/*
 * Searches service points under "store.search". The filters and the page wanted are stored at
 * construction and nested in the body by onCreateJsonData; onCreateResultDict later adds the kind
 * of store to the result, so that the delegate can tell which kind was asked for.
 */
#include "Service/details/protocolOperation/TRVHttpSearchStoreRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpSearchStoreRequest::TRVHttpSearchStoreRequest(TRVHttpRequestDelegate* target,
                                                     const QString& districtCode, const QString& storeType,
                                                     const QString& serviceType, const QString& currentPage,
                                                     const QString& pageSize)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnSearchStore,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.search")),
      m_districtCode(districtCode), m_storeType(storeType), m_serviceType(serviceType),
      m_currentPage(currentPage), m_pageSize(pageSize)
{
}

void TRVHttpSearchStoreRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Names change on the way out: m_districtCode is sent as "countyId" and m_serviceType as
    // "serviceContentType".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("storeType"), m_storeType},
                                                    {QStringLiteral("serviceContentType"), m_serviceType},
                                                    {QStringLiteral("countyId"), m_districtCode},
                                                    {QStringLiteral("pageNo"), m_currentPage},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                });
}

void TRVHttpSearchStoreRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Only the kind is added, as "type"; two pages of the same kind give the same value here, so
    // it does not identify the page.
    result.insert(QStringLiteral("type"), m_storeType);
}
