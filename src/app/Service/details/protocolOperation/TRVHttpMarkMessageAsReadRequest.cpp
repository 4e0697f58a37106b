/*
 * Sends message.read for one message of one member, with TRVHttpService_OnMarkMessageAsRead as the
 * delegate method for the answer.
 */
#include "Service/details/protocolOperation/TRVHttpMarkMessageAsReadRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpMarkMessageAsReadRequest::TRVHttpMarkMessageAsReadRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& messageId)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnMarkMessageAsRead,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("message.read")),
      m_memberNo(memberNo), m_messageId(messageId)
{
}

void TRVHttpMarkMessageAsReadRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Both values travel as strings: member "1001" and message "57" give memNo "1001" and id "57".
    // To mark several messages, build one request for each, since the body has room for a single
    // id.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("id"), m_messageId},
                                                });
}
