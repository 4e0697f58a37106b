/*
 * Holds the member, position and page of one followed-stores query, all as strings, so number
 * formatting is left to the caller.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.attentionList": a page of the service points the member follows, nearest first.
class TRVHttpQueryFollowStoreRequest : public TRVHttpRequest
{
public:
    // Longitude comes before latitude. The five strings have the same type, so a swapped pair
    // still compiles and would send a wrong position.
    TRVHttpQueryFollowStoreRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                   const QString& longitude, const QString& latitude,
                                   const QString& currentPage, const QString& pageSize);

    const QString& memberNo() const { return m_memberNo; }
    const QString& longitude() const { return m_longitude; }
    const QString& latitude() const { return m_latitude; }
    const QString& currentPage() const { return m_currentPage; }
    const QString& pageSize() const { return m_pageSize; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_longitude;
    QString m_latitude;
    QString m_currentPage;
    QString m_pageSize;
};
