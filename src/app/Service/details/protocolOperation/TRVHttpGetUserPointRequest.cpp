/*
 * Asks for a member's point balance, with the member number as the one parameter added.
 */
#include "Service/details/protocolOperation/TRVHttpGetUserPointRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The method name is the bare "userPoint", without the "user." prefix that the point-detail call
// carries.
TRVHttpGetUserPointRequest::TRVHttpGetUserPointRequest(TRVHttpRequestDelegate* target,
                                                       const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetUserPoint,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("userPoint")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetUserPointRequest::onCreateJsonData(QVariantMap& json)
{
    // Keeps the base entries in the body; without this call only the parameters below would be
    // written.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
