/*
 * Declares a request for a known member, which is why it takes a member number besides the mobile
 * number.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "order.sendOrderCode": the SMS code that confirms a member's order.
class TRVHttpGetOrderCaptchaRequest : public TRVHttpRequest
{
public:
    // The mobile number comes before the type; both are strings, so the compiler won't notice an
    // exchange.
    TRVHttpGetOrderCaptchaRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                  const QString& mobile, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& mobile() const { return m_mobile; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_mobile;
    QString m_type;
};
