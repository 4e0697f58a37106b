#pragma once

#include "Service/details/TRVHttpRequest.h"

// "coupon.couponList": the member's coupons of one status; the answer repeats the status, which tells the
// lists apart.
class TRVHttpGetCouponRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCouponRequest(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_type;
};
