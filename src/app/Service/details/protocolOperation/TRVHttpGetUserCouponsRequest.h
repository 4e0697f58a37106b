/*
 * Declares the single-coupon request, identified by a member number and a coupon number.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "coupons.userCoupons": the details of one of the member's coupons.
class TRVHttpGetUserCouponsRequest : public TRVHttpRequest
{
public:
    TRVHttpGetUserCouponsRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                 const QString& couponNo);

    const QString& memberNo() const { return m_memberNo; }
    // Gives the number as passed in, which lets the holder of the request tell which coupon it
    // concerns.
    const QString& couponNo() const { return m_couponNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_couponNo;
};
