/*
 * Marks a service point for a member. The constructor takes the store id before the member number,
 * the reverse of most member requests here, and onCreateJsonData writes both under their own keys.
 */
#include "Service/details/protocolOperation/TRVHttpFavoriteStoreRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpFavoriteStoreRequest::TRVHttpFavoriteStoreRequest(TRVHttpRequestDelegate* target,
                                                         const QString& storeId, const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnFavoriteStore,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.comment")),
      m_storeId(storeId), m_memberNo(memberNo)
{
}

void TRVHttpFavoriteStoreRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The keys mix two styles, "memNo" and "store_id"; they are plain strings, so a misspelling
    // would still compile.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("store_id"), m_storeId},
                                                });
}
