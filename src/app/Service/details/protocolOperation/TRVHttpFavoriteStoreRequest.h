/*
 * Carries no value that says set or clear, so the request can only give the mark, while
 * TRVHttpFollowStoreRequest has a type for its two directions.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.comment": gives a service point the member's favourable mark.
class TRVHttpFavoriteStoreRequest : public TRVHttpRequest
{
public:
    TRVHttpFavoriteStoreRequest(TRVHttpRequestDelegate* target, const QString& storeId,
                                const QString& memberNo);

    const QString& storeId() const { return m_storeId; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_storeId;
    QString m_memberNo;
};
