#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.noPasswordRegister": registers a member by mobile number and SMS code, without a password.
class TRVHttpRegisterWithoutPwdRequest : public TRVHttpRequest
{
public:
    TRVHttpRegisterWithoutPwdRequest(TRVHttpRequestDelegate* target, const QString& userName,
                                     const QString& captcha);

    const QString& userName() const { return m_userName; }
    const QString& captcha() const { return m_captcha; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_userName;
    QString m_captcha;
};
