/*
 * Sends a member's check-in. The constructor fixes the endpoint, remote method and answer method,
 * and the stored member number is written into the body later, when onCreateJsonData runs.
 */
#include "Service/details/protocolOperation/TRVHttpCheckinRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpCheckinRequest::TRVHttpCheckinRequest(TRVHttpRequestDelegate* target, const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnCheckin,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.signIn")),
      m_memberNo(memberNo)
{
}

void TRVHttpCheckinRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Inserted after the base call, so this map replaces any value the base class left under the
    // same key.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
