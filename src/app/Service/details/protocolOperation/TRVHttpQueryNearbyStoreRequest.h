/*
 * Holds the city, position and page of one nearby-stores query until the body is built; the
 * strings are kept as given.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.nearList": a page of the service points near a position.
class TRVHttpQueryNearbyStoreRequest : public TRVHttpRequest
{
public:
    // The city code takes the place that the member number has in the followed-stores request.
    // Both constructors take five strings, so passing the wrong one still compiles.
    TRVHttpQueryNearbyStoreRequest(TRVHttpRequestDelegate* target, const QString& cityCode,
                                   const QString& longitude, const QString& latitude,
                                   const QString& currentPage, const QString& pageSize);

    const QString& cityCode() const { return m_cityCode; }
    const QString& longitude() const { return m_longitude; }
    const QString& latitude() const { return m_latitude; }
    const QString& currentPage() const { return m_currentPage; }
    const QString& pageSize() const { return m_pageSize; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_cityCode;
    QString m_longitude;
    QString m_latitude;
    QString m_currentPage;
    QString m_pageSize;
};
