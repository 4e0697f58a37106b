#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.registrationId": tells the server the device's push registration id.
class TRVHttpUploadJPushIDRequest : public TRVHttpRequest
{
public:
    TRVHttpUploadJPushIDRequest(TRVHttpRequestDelegate* target, const QString& registerID);

    const QString& registerID() const { return m_registerID; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_registerID;
};
