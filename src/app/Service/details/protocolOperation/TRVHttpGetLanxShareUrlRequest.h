/*
 * Declares a request that holds the member number and both names, so that the body can be made
 * after the constructor's arguments are gone.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.getLanxShareUrl": the member's own share link.
class TRVHttpGetLanxShareUrlRequest : public TRVHttpRequest
{
public:
    TRVHttpGetLanxShareUrlRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                  const QString& userName, const QString& nickName);

    const QString& memberNo() const { return m_memberNo; }
    const QString& userName() const { return m_userName; }
    // The value sent under the key "name".
    const QString& nickName() const { return m_nickName; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_userName;
    QString m_nickName;
};
