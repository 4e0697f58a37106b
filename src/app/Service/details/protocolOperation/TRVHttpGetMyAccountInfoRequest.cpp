/*
 * Builds the request for the member's own record; the member number stored by the constructor
 * selects whose record is asked for.
 */
#include "Service/details/protocolOperation/TRVHttpGetMyAccountInfoRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetMyAccountInfoRequest::TRVHttpGetMyAccountInfoRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetMyAccountInfo,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.getMyInfo")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetMyAccountInfoRequest::onCreateJsonData(QVariantMap& json)
{
    // Keeps the base class's entries: without this call the body would hold nothing but the
    // parameters added below.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
