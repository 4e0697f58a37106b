/*
 * Builds the coupon list request and labels its answer. The status chosen in the constructor is
 * used twice: onCreateJsonData sends it, and onCreateResultDict puts it into the result.
 */
#include "Service/details/protocolOperation/TRVHttpGetCouponRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetCouponRequest::TRVHttpGetCouponRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                 const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCoupon,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("coupon.couponList")),
      m_memberNo(memberNo), m_type(type)
{
}

void TRVHttpGetCouponRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The value known as type in this class travels under the key "status".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("status"), m_type},
                                                });
}

void TRVHttpGetCouponRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Here the same value has the key "type", so a receiver of the result must not look for
    // "status".
    result.insert(QStringLiteral("type"), m_type);
}
