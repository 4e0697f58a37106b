/*
 * Builds the request for an order's confirmation code, sending the member number as well as the
 * mobile number and a send type.
 */
#include "Service/details/protocolOperation/TRVHttpGetOrderCaptchaRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetOrderCaptchaRequest::TRVHttpGetOrderCaptchaRequest(TRVHttpRequestDelegate* target,
                                                             const QString& memberNo, const QString& mobile,
                                                             const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetOrderCaptcha,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("order.sendOrderCode")),
      m_memberNo(memberNo), m_mobile(mobile), m_type(type)
{
}

// Translates the short field names into longer keys: m_type goes out as "sendType" and m_mobile as
// "sendUserMobile". The type is only passed on; unlike in the request without a login, it doesn't
// change the answer method.
void TRVHttpGetOrderCaptchaRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("sendType"), m_type},
                                                    {QStringLiteral("sendUserMobile"), m_mobile},
                                                });
}
