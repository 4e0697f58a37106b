/*
 * Declares a request that holds a city code and a position as text, set once by the constructor
 * and read again when the JSON body is made.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.nearTotalCount": the number of service points near a position.
class TRVHttpGetCountOfNearbyShopRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCountOfNearbyShopRequest(TRVHttpRequestDelegate* target, const QString& cityCode,
                                       const QString& latitude, const QString& longitude);

    // Returns a reference into the request, valid only while the request lives.
    const QString& cityCode() const { return m_cityCode; }
    const QString& latitude() const { return m_latitude; }
    const QString& longitude() const { return m_longitude; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_cityCode;
    QString m_latitude;
    QString m_longitude;
};
