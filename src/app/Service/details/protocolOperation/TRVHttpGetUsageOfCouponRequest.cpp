/*
 * Asks how a member's coupons were used; the member number is the sole parameter added to the base
 * body.
 */
#include "Service/details/protocolOperation/TRVHttpGetUsageOfCouponRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetUsageOfCouponRequest::TRVHttpGetUsageOfCouponRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetUsageOfCoupon,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("coupon.couponUseDetail")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetUsageOfCouponRequest::onCreateJsonData(QVariantMap& json)
{
    // The base call comes first so that its entries are in place before this class adds its own.
    TRVHttpRequest::onCreateJsonData(json);
    // No coupon number or page is sent, so the request covers the member as a whole.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
