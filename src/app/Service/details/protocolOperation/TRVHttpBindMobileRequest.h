/*
 * Keeps the six texts of one number change from construction until the body and the result are
 * made. There are no setters for them, so both are built from the same values.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.qubixValidModifyMobile": binds a first mobile number (code type 1) or moves the account to another
// (2); the answer repeats the code type.
class TRVHttpBindMobileRequest : public TRVHttpRequest
{
public:
    // All six values are strings, so the compiler won't notice a swapped old and new number.
    TRVHttpBindMobileRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                             const QString& currentMobileNum, const QString& newMobileNum,
                             const QString& type, const QString& captcha, const QString& mobileRegion);

    const QString& memberNo() const { return m_memberNo; }
    const QString& currentMobile() const { return m_currentMobile; }
    const QString& lastestMobile() const { return m_lastestMobile; }
    const QString& type() const { return m_type; }
    const QString& captcha() const { return m_captcha; }
    const QString& mobileRegion() const { return m_mobileRegion; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_currentMobile;
    QString m_lastestMobile;
    // Used twice: sent with the parameters and repeated in the result.
    QString m_type;
    QString m_captcha;
    QString m_mobileRegion;
};
