/*
 * Asks for one coupon of a member, sending the member and the coupon number together.
 */
#include "Service/details/protocolOperation/TRVHttpGetUserCouponsRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The method name starts with "coupons.", while the usage request uses "coupon."; the two prefixes
// differ and must be kept apart.
TRVHttpGetUserCouponsRequest::TRVHttpGetUserCouponsRequest(TRVHttpRequestDelegate* target,
                                                           const QString& memberNo, const QString& couponNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetUserCoupons,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("coupons.userCoupons")),
      m_memberNo(memberNo), m_couponNo(couponNo)
{
}

void TRVHttpGetUserCouponsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // A single number is sent, although its key is the plural "couponsNo"; the value is one
    // string, not a list.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("couponsNo"), m_couponNo},
                                                });
}
