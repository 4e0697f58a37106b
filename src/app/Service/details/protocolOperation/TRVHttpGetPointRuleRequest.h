#pragma once

#include "Service/details/TRVHttpRequest.h"

// "pointRule": the rules by which members earn points. The server accepts the
// call only with "encrypt", a digest of the time stamp and a fixed salt.
class TRVHttpGetPointRuleRequest : public TRVHttpRequest
{
public:
    TRVHttpGetPointRuleRequest(TRVHttpRequestDelegate* target, const QString& timestamp);

    const QString& timestamp() const { return m_timestamp; }
    // The lower-case hexadecimal MD5 of the UTF-8 bytes of `timestamp` followed by the salt.
    static QString signature(const QString& timestamp);

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_timestamp;
};
