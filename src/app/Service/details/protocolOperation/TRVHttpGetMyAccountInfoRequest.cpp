#include "Service/details/protocolOperation/TRVHttpGetMyAccountInfoRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetMyAccountInfoRequest::TRVHttpGetMyAccountInfoRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetMyAccountInfo,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("user.getMyInfo")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetMyAccountInfoRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
