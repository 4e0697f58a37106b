#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.querywaybillImageHome": the signature picture of a waybill found by number, for a
// logged-in member.
class TRVHttpGetWaybillImageByHomeRequest : public TRVHttpRequest
{
public:
    TRVHttpGetWaybillImageByHomeRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                        const QString& waybillNo);

    const QString& waybill() const { return m_waybill; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybill;
    QString m_memberNo;
};
