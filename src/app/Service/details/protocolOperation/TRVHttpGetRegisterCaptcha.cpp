/*
 * Builds the request for a registration SMS code from a mobile number and its region, which travel
 * as separate fields.
 */
#include "Service/details/protocolOperation/TRVHttpGetRegisterCaptcha.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetRegisterCaptcha::TRVHttpGetRegisterCaptcha(TRVHttpRequestDelegate* target, const QString& mobileNum,
                                                     const QString& mobileRegion)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetRegisterCaptcha,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.getRegisterCaptcha")),
      m_mobileNum(mobileNum), m_mobileRegion(mobileRegion)
{
}

void TRVHttpGetRegisterCaptcha::onCreateJsonData(QVariantMap& json)
{
    // Run before the insert, so that the parameters join whatever the base has already put in the
    // body.
    TRVHttpRequest::onCreateJsonData(json);
    // The number is sent under "mobile", not under the member's name, and is not joined with the
    // region.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("mobile"), m_mobileNum},
                                                    {QStringLiteral("mobileRegion"), m_mobileRegion},
                                                });
}
