/*
 * Declares a request whose one field, the member number, can't change after construction.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.getMyInfo": the member's own record (points, grade, flags).
class TRVHttpGetMyAccountInfoRequest : public TRVHttpRequest
{
public:
    TRVHttpGetMyAccountInfoRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
