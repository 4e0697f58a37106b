/*
 * Declares a request that carries a member number and, unlike the list by status, adds nothing to
 * the result.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "coupons.myCoupons": the member's privileges from outside partners.
class TRVHttpGetMyCouponsRequest : public TRVHttpRequest
{
public:
    TRVHttpGetMyCouponsRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
