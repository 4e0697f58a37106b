/*
 * Builds a request for an SMS code that carries no member number: the constructor picks the
 * delegate's answer method from the code type, and onCreateJsonData puts that same type beside the
 * mobile number.
 */
#include "Service/details/protocolOperation/TRVHttpGetCaptchaWithoutPwdRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetCaptchaWithoutPwdRequest::TRVHttpGetCaptchaWithoutPwdRequest(TRVHttpRequestDelegate* target,
                                                                       const QString& mobile,
                                                                       const QString& type)
    : TRVHttpRequest(target, answerFor(type), TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.sendPublicCaptcha")),
      m_mobile(mobile), m_type(type)
{
}

// Static because the constructor calls it for the base class's arguments, before this object's
// members exist; it can therefore depend only on its parameter.
TRVRequestAnswer TRVHttpGetCaptchaWithoutPwdRequest::answerFor(const QString& type)
{
    if (type == QLatin1String("05"))
        return &TRVHttpRequestDelegate::TRVHttpService_OnGetLoginCaptchaWithoutPwd;
    if (type == QLatin1String("09"))
        return &TRVHttpRequestDelegate::TRVHttpService_OnGetOrderCaptchaWithoutLogin;
    // "07", for example, fails both comparisons and lands here, yet m_type still goes out as "07".
    return &TRVHttpRequestDelegate::TRVHttpService_OnGetRegisterCaptchaWithoutPwd;
}

void TRVHttpGetCaptchaWithoutPwdRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("mobile"), m_mobile},
                                                    {QStringLiteral("codeType"), m_type},
                                                });
}
