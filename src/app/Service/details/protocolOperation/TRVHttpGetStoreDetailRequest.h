/*
 * Declares the store-detail request, which holds the store id and the member number for the body.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.detail": one service point, as the member sees it.
class TRVHttpGetStoreDetailRequest : public TRVHttpRequest
{
public:
    TRVHttpGetStoreDetailRequest(TRVHttpRequestDelegate* target, const QString& storeId,
                                 const QString& memberNo);

    // Refers to the stored string, so the reference is valid only while the request exists.
    const QString& storeId() const { return m_storeId; }
    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_storeId;
    QString m_memberNo;
};
