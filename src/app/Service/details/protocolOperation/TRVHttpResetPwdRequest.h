/*
 * Holds the values of one password reset as its own texts, so the caller's strings may go once the
 * constructor returns.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.resetRetrievePassword": sets a new password with an SMS code; the answer repeats the code type.
class TRVHttpResetPwdRequest : public TRVHttpRequest
{
public:
    TRVHttpResetPwdRequest(TRVHttpRequestDelegate* target, const QString& mobileNum, const QString& password,
                           const QString& captcha, const QString& type);

    // The getters return references into the request, valid only while it lives.
    const QString& mobileNum() const { return m_mobileNum; }
    const QString& pwd() const { return m_pwd; }
    const QString& captcha() const { return m_captcha; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_mobileNum;
    QString m_pwd;
    QString m_captcha;
    // Sent as "codeType" but handed back as "type".
    QString m_type;
};
