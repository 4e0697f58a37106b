#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.toolServerList": the tools of one kind; the answer repeats the kind, which tells the lists apart.
class TRVHttpGetToolListRequest : public TRVHttpRequest
{
public:
    TRVHttpGetToolListRequest(TRVHttpRequestDelegate* target, const QString& type);

    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_type;
};
