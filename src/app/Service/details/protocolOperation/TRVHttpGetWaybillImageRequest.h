#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.querywaybillImage": the signature picture of a waybill on one of the member's
// own lists; the type says which side ("R" received, "S" sent).
class TRVHttpGetWaybillImageRequest : public TRVHttpRequest
{
public:
    TRVHttpGetWaybillImageRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                  const QString& waybillNo, const QString& type);

    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
    QString m_type;
};
