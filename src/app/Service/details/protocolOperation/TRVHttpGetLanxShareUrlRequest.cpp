/*
 * Builds the request for a member's share link, sending the member number with two names of the
 * member.
 */
#include "Service/details/protocolOperation/TRVHttpGetLanxShareUrlRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetLanxShareUrlRequest::TRVHttpGetLanxShareUrlRequest(TRVHttpRequestDelegate* target,
                                                             const QString& memberNo, const QString& userName,
                                                             const QString& nickName)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetLanxShareUrl,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.getLanxShareUrl")),
      m_memberNo(memberNo), m_userName(userName), m_nickName(nickName)
{
}

void TRVHttpGetLanxShareUrlRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The keys need care: "username" carries m_userName, while plain "name" carries m_nickName.
    // Exchanging them would still compile and would send each name in the other's place.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("username"), m_userName},
                                                    {QStringLiteral("name"), m_nickName},
                                                });
}
