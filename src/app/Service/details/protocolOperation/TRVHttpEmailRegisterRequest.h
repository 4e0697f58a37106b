/*
 * Keeps both values by value for the life of the request, and password() returns the text exactly
 * as the caller passed it, so take care where the accessor's result is logged.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.mailRegister": registers a member by e-mail address and password.
class TRVHttpEmailRegisterRequest : public TRVHttpRequest
{
public:
    TRVHttpEmailRegisterRequest(TRVHttpRequestDelegate* target, const QString& mail, const QString& password);

    const QString& mail() const { return m_mail; }
    const QString& password() const { return m_password; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_mail;
    QString m_password;
};
