/*
 * Declares the barcode request, which keeps the member and waybill numbers until the body is
 * built.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "waybill.barCode": the barcode picture of a waybill.
class TRVHttpGetWaybillBarcodeRequest : public TRVHttpRequest
{
public:
    TRVHttpGetWaybillBarcodeRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& waybillNo);

    const QString& memberNo() const { return m_memberNo; }
    const QString& waybillNo() const { return m_waybillNo; }

protected:
    // Overrides the base hook that fills the body, and calls the base version before adding the
    // parameters.
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_waybillNo;
};
