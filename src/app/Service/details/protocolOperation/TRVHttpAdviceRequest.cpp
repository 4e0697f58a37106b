/*
 * Supplies the "advice" call with its fixed parts and its parameters. The constructor hands the
 * base the answer method, URL and method name and copies the four texts; onCreateJsonData later
 * lays them out when the base builds the envelope.
 */
#include "Service/details/protocolOperation/TRVHttpAdviceRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpAdviceRequest::TRVHttpAdviceRequest(TRVHttpRequestDelegate* target, const QString& context,
                                           const QString& name, const QString& mobile, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnReceiveAdvice,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("advice")),
      m_context(context), m_name(name), m_mobile(mobile), m_type(type)
{
}

void TRVHttpAdviceRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The server's names differ from the members' here: m_mobile goes out as "contactDetail". An
    // empty name or contact still gets its key.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("type"), m_type},
                                                    {QStringLiteral("context"), m_context},
                                                    {QStringLiteral("name"), m_name},
                                                    {QStringLiteral("contactDetail"), m_mobile},
                                                });
}
