/*
 * Both directions end in the same answer method, so a caller that has to tell them apart must keep
 * the type itself or read type() while the request lives.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "store.attention": follows ("0") or stops following ("1") a service point.
class TRVHttpFollowStoreRequest : public TRVHttpRequest
{
public:
    TRVHttpFollowStoreRequest(TRVHttpRequestDelegate* target, const QString& storeId, const QString& memberNo,
                              const QString& type);

    const QString& storeId() const { return m_storeId; }
    const QString& memberNo() const { return m_memberNo; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_storeId;
    QString m_memberNo;
    QString m_type;
};
