/*
 * Declares the point-balance request; the movements behind the balance are fetched by a separate
 * request class.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "userPoint": the member's point balance.
class TRVHttpGetUserPointRequest : public TRVHttpRequest
{
public:
    TRVHttpGetUserPointRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
