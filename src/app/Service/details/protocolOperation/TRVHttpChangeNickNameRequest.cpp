/*
 * Sends a member's new nickname through the "user.modifyNickName" call. The constructor binds the
 * answer method and copies both texts; the envelope takes them when the base builds it.
 */
#include "Service/details/protocolOperation/TRVHttpChangeNickNameRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpChangeNickNameRequest::TRVHttpChangeNickNameRequest(TRVHttpRequestDelegate* target,
                                                           const QString& memberNo, const QString& nickName)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnChangeNickName,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.modifyNickName")),
      m_memberNo(memberNo), m_nickName(nickName)
{
}

void TRVHttpChangeNickNameRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The nickname goes in unchecked and untrimmed, so any limit on it must be applied before the
    // request is made.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("nickName"), m_nickName},
                                                });
}
