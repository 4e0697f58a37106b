#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.querywaybill": the route of one waybill.
class TRVHttpTrackShipmentRequest : public TRVHttpRequest
{
public:
    TRVHttpTrackShipmentRequest(TRVHttpRequestDelegate* target, const QString& memberNo, const QString& wayBillNo);

    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    // The number asked for as "waybillNo", so that the screen that asked knows
    // its answer whatever number the server's reply names.
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
};
