/*
 * Holds the user name and captcha of one login attempt until its body is built.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.noPasswordLogin": logs a member in with an SMS code.
class TRVHttpLoginWithoutPwdRequest : public TRVHttpRequest
{
public:
    TRVHttpLoginWithoutPwdRequest(TRVHttpRequestDelegate* target, const QString& userName,
                                  const QString& captcha);

    // The getters return references into the request, so copy a value that must outlive it.
    const QString& userName() const { return m_userName; }
    const QString& captcha() const { return m_captcha; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_userName;
    QString m_captcha;
};
