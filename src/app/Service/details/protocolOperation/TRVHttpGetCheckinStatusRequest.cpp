#include "Service/details/protocolOperation/TRVHttpGetCheckinStatusRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetCheckinStatusRequest::TRVHttpGetCheckinStatusRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCheckinStatus,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("user.getsignInStatus")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetCheckinStatusRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
