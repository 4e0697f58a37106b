/*
 * The member number is the only parameter; it is kept by value, so the caller's string may change
 * after construction.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.signIn": the member's daily check-in.
class TRVHttpCheckinRequest : public TRVHttpRequest
{
public:
    TRVHttpCheckinRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
