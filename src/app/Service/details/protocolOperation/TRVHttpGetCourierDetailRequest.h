#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.getEmpInfo": the card of the courier who carried a waybill, with the
// marks members gave him; the type says the member's side ("R", "S").
class TRVHttpGetCourierDetailRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCourierDetailRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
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
