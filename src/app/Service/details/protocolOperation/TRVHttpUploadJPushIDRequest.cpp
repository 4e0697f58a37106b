#include "Service/details/protocolOperation/TRVHttpUploadJPushIDRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpUploadJPushIDRequest::TRVHttpUploadJPushIDRequest(TRVHttpRequestDelegate* target,
                                                         const QString& registerID)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnUploadJPushID,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("user.registrationId")),
      m_registerID(registerID)
{
}

void TRVHttpUploadJPushIDRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("registrationId"), m_registerID},
                                                });
}
