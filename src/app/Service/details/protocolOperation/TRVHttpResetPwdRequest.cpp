/*
 * Builds the password reset request "user.resetRetrievePassword" from texts copied at
 * construction. The base gets the delegate, the answer method and the service name; the overrides
 * then add the parameters to the body and the code type to the result.
 */
#include "Service/details/protocolOperation/TRVHttpResetPwdRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpResetPwdRequest::TRVHttpResetPwdRequest(TRVHttpRequestDelegate* target, const QString& mobileNum,
                                               const QString& password, const QString& captcha,
                                               const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnResetPassword,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.resetRetrievePassword")),
      m_mobileNum(mobileNum), m_pwd(password), m_captcha(captcha), m_type(type)
{
}

void TRVHttpResetPwdRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // QVariantMap::insert replaces a value already under the key, so the nested map goes in after
    // the base call.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("mobile"), m_mobileNum},
                                                    {QStringLiteral("newPassword"), m_pwd},
                                                    {QStringLiteral("captcha"), m_captcha},
                                                    {QStringLiteral("codeType"), m_type},
                                                });
}

void TRVHttpResetPwdRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Being last, this insert wins over a "type" the base may have set.
    result.insert(QStringLiteral("type"), m_type);
}
