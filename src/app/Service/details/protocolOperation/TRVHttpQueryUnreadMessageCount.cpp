/*
 * Asks for a member's unread message count through message.amount, with
 * TRVHttpService_OnQueryUnreadMessageCount as the delegate method for the answer.
 */
#include "Service/details/protocolOperation/TRVHttpQueryUnreadMessageCount.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpQueryUnreadMessageCount::TRVHttpQueryUnreadMessageCount(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnQueryUnreadMessageCount,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("message.amount")),
      m_memberNo(memberNo)
{
}

void TRVHttpQueryUnreadMessageCount::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The member number is the only parameter; it still goes in a nested map, the same shape the
    // longer requests use.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
