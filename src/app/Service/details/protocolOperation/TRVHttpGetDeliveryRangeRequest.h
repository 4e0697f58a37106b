/*
 * Declares a request that keeps a place as four separate strings, which can't be changed after
 * construction; another place needs another request object.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "deliveryService": whether and where the company delivers in a place.
class TRVHttpGetDeliveryRangeRequest : public TRVHttpRequest
{
public:
    // The four place arguments share one type, so their order (province, city, postal code,
    // country) is not checked by the compiler.
    TRVHttpGetDeliveryRangeRequest(TRVHttpRequestDelegate* target, const QString& provinceName,
                                   const QString& cityName, const QString& postalCode,
                                   const QString& countryCode);

    const QString& provinceName() const { return m_provinceName; }
    const QString& cityName() const { return m_cityName; }
    const QString& postalCode() const { return m_postalCode; }
    const QString& countryCode() const { return m_countryCode; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_provinceName;
    QString m_cityName;
    QString m_postalCode;
    QString m_countryCode;
};
