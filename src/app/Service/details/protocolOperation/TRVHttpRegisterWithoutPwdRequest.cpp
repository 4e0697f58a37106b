/*
 * Registers a member through user.noPasswordRegister and names
 * TRVHttpService_OnRegisteredWithoutPwd as the delegate method, apart from the one used when a
 * password is given.
 */
#include "Service/details/protocolOperation/TRVHttpRegisterWithoutPwdRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpRegisterWithoutPwdRequest::TRVHttpRegisterWithoutPwdRequest(TRVHttpRequestDelegate* target,
                                                                   const QString& userName,
                                                                   const QString& captcha)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnRegisteredWithoutPwd,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.noPasswordRegister")),
      m_userName(userName), m_captcha(captcha)
{
}

void TRVHttpRegisterWithoutPwdRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Only username and captcha are sent. The password, imgCaptcha and mobileRegion keys of the
    // full registration are left out altogether, not sent empty.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("username"), m_userName},
                                                    {QStringLiteral("captcha"), m_captcha},
                                                });
}
