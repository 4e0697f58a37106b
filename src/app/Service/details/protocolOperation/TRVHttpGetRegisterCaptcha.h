/*
 * Declares the registration-code request, which needs no member number, unlike most of its
 * neighbours.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.getRegisterCaptcha": the SMS code of a registration with a password.
class TRVHttpGetRegisterCaptcha : public TRVHttpRequest
{
public:
    TRVHttpGetRegisterCaptcha(TRVHttpRequestDelegate* target, const QString& mobileNum,
                              const QString& mobileRegion);

    // Returns the number as the caller passed it; no trimming or region prefix is applied here.
    const QString& mobileNum() const { return m_mobileNum; }
    const QString& mobileRegion() const { return m_mobileRegion; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_mobileNum;
    QString m_mobileRegion;
};
