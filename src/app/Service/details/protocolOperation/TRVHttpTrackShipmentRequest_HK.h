/*
 * Declares the Hong Kong query, which has its own answer method and overrides only the body.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.queryHKwaybill": the member's own view of one Hong Kong waybill.
class TRVHttpTrackShipmentRequest_HK : public TRVHttpRequest
{
public:
    TRVHttpTrackShipmentRequest_HK(TRVHttpRequestDelegate* target, const QString& wayBillNo,
                                   const QString& memberNo);

    // The references point into the request; copy the text to keep it longer.
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
};
