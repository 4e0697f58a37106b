/*
 * Asks for the details of one store, identified by its id, on behalf of a member.
 */
#include "Service/details/protocolOperation/TRVHttpGetStoreDetailRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The store id precedes the member number here, while many sibling requests take the member first;
// both are strings, so the compiler accepts either order.
TRVHttpGetStoreDetailRequest::TRVHttpGetStoreDetailRequest(TRVHttpRequestDelegate* target,
                                                           const QString& storeId, const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetStoreDetail,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.detail")),
      m_storeId(storeId), m_memberNo(memberNo)
{
}

void TRVHttpGetStoreDetailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The id's key is "store_id", with an underscore, unlike the camel-case keys beside it.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("store_id"), m_storeId},
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
