/*
 * Requests an SMS code tied to one waybill and one mobile number. Both strings are stored at
 * construction and placed in the body by onCreateJsonData.
 */
#include "Service/details/protocolOperation/TRVHttpGetCaptchaOfWaybillImageRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The waybill number comes before the mobile number in the arguments, while the members are set in
// their declaration order, mobile first. Both are strings, so a swap would compile.
TRVHttpGetCaptchaOfWaybillImageRequest::TRVHttpGetCaptchaOfWaybillImageRequest(TRVHttpRequestDelegate* target,
                                                                               const QString& waybillNo,
                                                                               const QString& mobile)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCaptchaOfWaybillImage,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("waybill.getwaybillImageCode")),
      m_mobile(mobile), m_waybill(waybillNo)
{
}

void TRVHttpGetCaptchaOfWaybillImageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"),
                QVariantMap{{QStringLiteral("mobile"), m_mobile}, {QStringLiteral("waybillNo"), m_waybill}});
}
