/*
 * Deletes a batch of messages of one type in a single call. The id list and type are stored once
 * and used twice: onCreateJsonData sends them, and onCreateResultDict copies them into the answer.
 */
#include "Service/details/protocolOperation/TRVHttpDeleteMessageRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpDeleteMessageRequest::TRVHttpDeleteMessageRequest(TRVHttpRequestDelegate* target,
                                                         const QString& memberNo, const QStringList& idsAry,
                                                         const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnDeleteMessage,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("message.delete")),
      m_memberNo(memberNo), m_idsAry(idsAry), m_type(type)
{
}

void TRVHttpDeleteMessageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The list goes out as given, with no check for empty or repeated ids.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("type"), m_type},
                                                    {QStringLiteral("ids"), m_idsAry},
                                                });
}

void TRVHttpDeleteMessageRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Inserted after the base call, so the values sent replace any the base class put under "ids"
    // or "type". With ids 7 and 9 and type "1", the answer holds ["7", "9"] and "1".
    result.insert(QStringLiteral("ids"), m_idsAry);
    result.insert(QStringLiteral("type"), m_type);
}
