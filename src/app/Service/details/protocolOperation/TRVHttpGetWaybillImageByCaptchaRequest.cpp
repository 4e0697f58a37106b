/*
 * Asks for a waybill's signature picture using a mobile number and a code in place of a member
 * number.
 */
#include "Service/details/protocolOperation/TRVHttpGetWaybillImageByCaptchaRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The waybill number is the first argument but the second field; the three strings must be passed
// as waybill, mobile, code.
TRVHttpGetWaybillImageByCaptchaRequest::TRVHttpGetWaybillImageByCaptchaRequest(TRVHttpRequestDelegate* target,
                                                                               const QString& waybillNo,
                                                                               const QString& mobile,
                                                                               const QString& captcha)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWaybillImageByCaptcha,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.validatebillImage")),
      m_mobile(mobile), m_waybill(waybillNo), m_captcha(captcha)
{
}

void TRVHttpGetWaybillImageByCaptchaRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The SMS code is sent as "imageCode", so that key holds the code the user received and not a
    // picture or its identifier.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("mobile"), m_mobile},
                                                            {QStringLiteral("waybillNo"), m_waybill},
                                                            {QStringLiteral("imageCode"), m_captcha}});
}
