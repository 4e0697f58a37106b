/*
 * Keeps the user name and password as members, because the body is built in a later call, when the
 * constructor's arguments may be gone.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.userLogin": logs a member in with a password.
class TRVHttpLoginRequest : public TRVHttpRequest
{
public:
    TRVHttpLoginRequest(TRVHttpRequestDelegate* target, const QString& userName, const QString& password);

    const QString& userName() const { return m_userName; }
    const QString& pwd() const { return m_pwd; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_userName;
    QString m_pwd;
};
