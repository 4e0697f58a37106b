#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.resetMailPassword": mails the member a way to reset the password.
class TRVHttpResetPwdByEmailRequest : public TRVHttpRequest
{
public:
    TRVHttpResetPwdByEmailRequest(TRVHttpRequestDelegate* target, const QString& mail);

    const QString& mail() const { return m_mail; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_mail;
};
