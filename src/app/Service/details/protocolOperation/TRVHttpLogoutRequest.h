#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.userLogout": ends the member's login on the server.
class TRVHttpLogoutRequest : public TRVHttpRequest
{
public:
    TRVHttpLogoutRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
