/*
 * Sends user.userLogin with a user name and password, and names TRVHttpService_OnLoggedIn as the
 * delegate method for the answer.
 */
#include "Service/details/protocolOperation/TRVHttpLoginRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpLoginRequest::TRVHttpLoginRequest(TRVHttpRequestDelegate* target, const QString& userName,
                                         const QString& password)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnLoggedIn,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.userLogin")),
      m_userName(userName), m_pwd(password)
{
}

void TRVHttpLoginRequest::onCreateJsonData(QVariantMap& json)
{
    // The base gets the map first; whatever it puts there stays in the body unless the insert
    // below uses the same key.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("username"), m_userName},
                                                    {QStringLiteral("password"), m_pwd},
                                                });
}
