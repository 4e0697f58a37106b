#include "Service/details/protocolOperation/TRVHttpLogoutRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpLogoutRequest::TRVHttpLogoutRequest(TRVHttpRequestDelegate* target, const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnLoggedOut,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("user.userLogout")),
      m_memberNo(memberNo)
{
}

void TRVHttpLogoutRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
