#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.getsignInStatus": whether the member has checked in today.
class TRVHttpGetCheckinStatusRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCheckinStatusRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
