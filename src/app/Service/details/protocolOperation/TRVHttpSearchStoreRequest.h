/*
 * Declares the store search, which keeps its filters for two uses: writing the body and labelling
 * the result.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.search": a page of a county's service points by kind and service; the answer repeats the kind sent.
class TRVHttpSearchStoreRequest : public TRVHttpRequest
{
public:
    // The district comes first and the page values last: a call for page "2" with "20" entries
    // ends in "2", "20".
    TRVHttpSearchStoreRequest(TRVHttpRequestDelegate* target, const QString& districtCode,
                              const QString& storeType, const QString& serviceType,
                              const QString& currentPage, const QString& pageSize);

    const QString& districtCode() const { return m_districtCode; }
    const QString& storeType() const { return m_storeType; }
    const QString& serviceType() const { return m_serviceType; }
    const QString& currentPage() const { return m_currentPage; }
    const QString& pageSize() const { return m_pageSize; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_districtCode;
    QString m_storeType;
    QString m_serviceType;
    // The page number and size are texts, so the caller turns its numbers into strings.
    QString m_currentPage;
    QString m_pageSize;
};
