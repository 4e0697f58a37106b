#pragma once

#include "Service/details/TRVHttpRequest.h"

// "threeInOneCity": the three-in-one cities changed since a time stamp.
class TRVHttpGetThreeInOneCityRequest : public TRVHttpRequest
{
public:
    TRVHttpGetThreeInOneCityRequest(TRVHttpRequestDelegate* target, const QString& updateTime);

    const QString& updateTime() const { return m_updateTime; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_updateTime;
};
