/*
 * Sends one push registration id, stored at construction and placed into the body by
 * onCreateJsonData.
 */
#include "Service/details/protocolOperation/TRVHttpUploadJPushIDRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpUploadJPushIDRequest::TRVHttpUploadJPushIDRequest(TRVHttpRequestDelegate* target,
                                                         const QString& registerID)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnUploadJPushID,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.registrationId")),
      m_registerID(registerID)
{
}

void TRVHttpUploadJPushIDRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Inserted after the base class has run, so this entry wins if the key is already there. The
    // id is sent as given, with no check for an empty one.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("registrationId"), m_registerID},
                                                });
}
