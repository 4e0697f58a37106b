#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.getwaybillImageCode": asks the server to send an SMS code to a mobile number,
// the key to a waybill's signature picture.
class TRVHttpGetCaptchaOfWaybillImageRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCaptchaOfWaybillImageRequest(TRVHttpRequestDelegate* target, const QString& waybillNo,
                                           const QString& mobile);

    const QString& mobile() const { return m_mobile; }
    const QString& waybill() const { return m_waybill; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_mobile;
    QString m_waybill;
};
