/*
 * Sends user.noPasswordLogin with a user name and captcha, and names its own delegate method,
 * TRVHttpService_OnLoggedInWithoutPwd, so the answer is kept apart from that of a password login.
 */
#include "Service/details/protocolOperation/TRVHttpLoginWithoutPwdRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpLoginWithoutPwdRequest::TRVHttpLoginWithoutPwdRequest(TRVHttpRequestDelegate* target,
                                                             const QString& userName, const QString& captcha)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnLoggedInWithoutPwd,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.noPasswordLogin")),
      m_userName(userName), m_captcha(captcha)
{
}

void TRVHttpLoginWithoutPwdRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The two values sit in a nested map, beside whatever the base has put at the top level; an
    // empty captcha still gets its key.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("username"), m_userName},
                                                    {QStringLiteral("captcha"), m_captcha},
                                                });
}
