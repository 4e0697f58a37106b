#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.validatebillImage": the signature picture of a waybill, unlocked by the SMS code
// sent to a mobile number.
class TRVHttpGetWaybillImageByCaptchaRequest : public TRVHttpRequest
{
public:
    TRVHttpGetWaybillImageByCaptchaRequest(TRVHttpRequestDelegate* target, const QString& waybillNo,
                                           const QString& mobile, const QString& captcha);

    const QString& mobile() const { return m_mobile; }
    const QString& waybill() const { return m_waybill; }
    const QString& captcha() const { return m_captcha; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_mobile;
    QString m_waybill;
    QString m_captcha;
};
