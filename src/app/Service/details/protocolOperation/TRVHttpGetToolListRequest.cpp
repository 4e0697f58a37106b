/*
 * Asks for the tools of one kind and carries that kind into both the request body and the result.
 */
#include "Service/details/protocolOperation/TRVHttpGetToolListRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetToolListRequest::TRVHttpGetToolListRequest(TRVHttpRequestDelegate* target, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetToolList,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.toolServerList")),
      m_type(type)
{
}

void TRVHttpGetToolListRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("type"), m_type},
                                                });
}

// Adds the requested kind to the result from this object, so the receiver gets it without relying
// on the server's reply.
void TRVHttpGetToolListRequest::onCreateResultDict(QVariantMap& result)
{
    // The base fills the result first; a "type" it had set would be replaced below.
    TRVHttpRequest::onCreateResultDict(result);
    result.insert(QStringLiteral("type"), m_type);
}
