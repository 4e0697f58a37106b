#include "Service/details/protocolOperation/TRVHttpGetWelcomeImageRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetWelcomeImageRequest::TRVHttpGetWelcomeImageRequest(TRVHttpRequestDelegate* target,
                                                             const QString& code)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetWelcomeImage,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("welcome.getWelcomeImage")),
      m_imageCode(code)
{
}

void TRVHttpGetWelcomeImageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("code"), m_imageCode},
                                                });
}
