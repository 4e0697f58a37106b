/*
 * Builds the check-in status request, whose only parameter of its own is the member number given
 * to the constructor.
 */
#include "Service/details/protocolOperation/TRVHttpGetCheckinStatusRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetCheckinStatusRequest::TRVHttpGetCheckinStatusRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCheckinStatus,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.getsignInStatus")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetCheckinStatusRequest::onCreateJsonData(QVariantMap& json)
{
    // The base class fills the map first; QVariantMap::insert replaces an existing key, so the
    // entry added below wins if both use the same one.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
