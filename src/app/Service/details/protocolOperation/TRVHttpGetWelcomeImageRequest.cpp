/*
 * Asks for the welcome pictures of one code by sending welcome.getWelcomeImage to the address that
 * TRVPersistentManager supplies.
 */
#include "Service/details/protocolOperation/TRVHttpGetWelcomeImageRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetWelcomeImageRequest::TRVHttpGetWelcomeImageRequest(TRVHttpRequestDelegate* target,
                                                             const QString& code)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWelcomeImage,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("welcome.getWelcomeImage")),
      m_imageCode(code)
{
}

void TRVHttpGetWelcomeImageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Follows the base call, so these parameters win if the base has already stored a value under
    // the same key; an empty code goes in unchanged.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("code"), m_imageCode},
                                                });
}
