#include "Service/details/protocolOperation/TRVHttpCheckinRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpCheckinRequest::TRVHttpCheckinRequest(TRVHttpRequestDelegate* target, const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnCheckin,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("user.signIn")),
      m_memberNo(memberNo)
{
}

void TRVHttpCheckinRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
