#include "Service/details/protocolOperation/TRVHttpGetMyCouponsRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetMyCouponsRequest::TRVHttpGetMyCouponsRequest(TRVHttpRequestDelegate* target,
                                                       const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetMyCoupons,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("coupons.myCoupons")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetMyCouponsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
