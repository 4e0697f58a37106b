/*
 * Follows or unfollows a service point through one remote method, with m_type choosing the
 * direction. All three strings are kept from construction and written out by onCreateJsonData.
 */
#include "Service/details/protocolOperation/TRVHttpFollowStoreRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpFollowStoreRequest::TRVHttpFollowStoreRequest(TRVHttpRequestDelegate* target, const QString& storeId,
                                                     const QString& memberNo, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnFollowStore,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.attention")),
      m_storeId(storeId), m_memberNo(memberNo), m_type(type)
{
}

void TRVHttpFollowStoreRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // To unfollow store 15, the map holds "store_id" "15" and "type" "1". The type is not checked,
    // and it is not added to the answer, so the receiver cannot rely on this class to tell it
    // which direction was asked.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("store_id"), m_storeId},
                                                    {QStringLiteral("type"), m_type},
                                                });
}
