/*
 * Registers a member through user.userRegister, sending five strings that the constructor stores
 * and onCreateJsonData later copies into the body. The answer is meant for
 * TRVHttpService_OnRegistered.
 */
#include "Service/details/protocolOperation/TRVHttpRegisterRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpRegisterRequest::TRVHttpRegisterRequest(TRVHttpRequestDelegate* target, const QString& userName,
                                               const QString& password, const QString& captcha,
                                               const QString& imgCaptcha, const QString& mobileRegion)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnRegistered,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.userRegister")),
      m_userName(userName), m_pwd(password), m_captcha(captcha), m_imgCaptcha(imgCaptcha),
      m_mobileRegion(mobileRegion)
{
}

void TRVHttpRegisterRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // All five keys are put in whatever the values are, so a caller without a picture captcha or
    // mobile region still sends imgCaptcha and mobileRegion, as empty strings. The password goes
    // out under password, though the member is m_pwd.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("username"), m_userName},
                                                    {QStringLiteral("password"), m_pwd},
                                                    {QStringLiteral("captcha"), m_captcha},
                                                    {QStringLiteral("imgCaptcha"), m_imgCaptcha},
                                                    {QStringLiteral("mobileRegion"), m_mobileRegion},
                                                });
}
