/*
 * Declares the coupon-usage request, which is tied to one member for its whole life.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "coupon.couponUseDetail": how the member's coupons were used.
class TRVHttpGetUsageOfCouponRequest : public TRVHttpRequest
{
public:
    TRVHttpGetUsageOfCouponRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    // The reference points into the request, so copy it to keep it longer.
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
