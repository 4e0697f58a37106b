/*
 * Carries one picture code from construction to the building of the body, and lets other code read
 * it back meanwhile.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "welcome.getWelcomeImage": the welcome pictures of one code.
class TRVHttpGetWelcomeImageRequest : public TRVHttpRequest
{
public:
    TRVHttpGetWelcomeImageRequest(TRVHttpRequestDelegate* target, const QString& code);

    const QString& imageCode() const { return m_imageCode; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_imageCode;
};
