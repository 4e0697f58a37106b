/*
 * Sends user.userLogout for one member number and names TRVHttpService_OnLoggedOut as the delegate
 * method for the answer.
 */
#include "Service/details/protocolOperation/TRVHttpLogoutRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpLogoutRequest::TRVHttpLogoutRequest(TRVHttpRequestDelegate* target, const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnLoggedOut,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.userLogout")),
      m_memberNo(memberNo)
{
}

void TRVHttpLogoutRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The member is named by the stored number alone, under the key memNo; nothing here clears
    // login data held on this side.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
