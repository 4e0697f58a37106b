#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.sendPublicCaptcha": an SMS code for someone without a password or a
// login: "05" logging in, "06" registering, "09" ordering without an account.
// The three are told apart by the answer method, not by the answer.
class TRVHttpGetCaptchaWithoutPwdRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCaptchaWithoutPwdRequest(TRVHttpRequestDelegate* target, const QString& mobile,
                                       const QString& type);

    // The answer method of a code type; the registration's for any other type.
    static TRVRequestAnswer answerFor(const QString& type);

    const QString& mobile() const { return m_mobile; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_mobile;
    QString m_type;
};
