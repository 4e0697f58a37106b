/*
 * Holds the five strings of one registration until its body is built.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.userRegister": registers a member with a password and an SMS code.
class TRVHttpRegisterRequest : public TRVHttpRequest
{
public:
    // Two captchas stand side by side: captcha is the SMS code and imgCaptcha a separate value
    // with its own key. Keep their order, since the compiler can't tell them apart.
    TRVHttpRegisterRequest(TRVHttpRequestDelegate* target, const QString& userName, const QString& password,
                           const QString& captcha, const QString& imgCaptcha, const QString& mobileRegion);

    const QString& userName() const { return m_userName; }
    const QString& pwd() const { return m_pwd; }
    const QString& captcha() const { return m_captcha; }
    const QString& imgCaptcha() const { return m_imgCaptcha; }
    const QString& mobileRegion() const { return m_mobileRegion; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_userName;
    QString m_pwd;
    QString m_captcha;
    QString m_imgCaptcha;
    QString m_mobileRegion;
};
