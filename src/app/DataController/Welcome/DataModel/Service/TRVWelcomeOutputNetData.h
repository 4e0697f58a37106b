#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One welcome image of the reply of "welcome.getWelcomeImage". Its values are
// given as they stand in the reply, without the text rule.
class TRVWelcomeImageItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    QVariant code() const { return dataDictionary().value(QStringLiteral("code")); }
    QVariant beginTime() const { return dataDictionary().value(QStringLiteral("startTM")); }
    QVariant endTime() const { return dataDictionary().value(QStringLiteral("endTM")); }
    QVariant regionCode() const { return dataDictionary().value(QStringLiteral("regionCode")); }
    QVariant imageUrl() const { return dataDictionary().value(QStringLiteral("imageUrl")); }
};

// The reply of "welcome.getWelcomeImage": {"result": {"images": [image, ...]}}.
class TRVWelcomeOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVWelcomeOutputNetData(const QVariantMap& dictionary);

    // One item per element of "result"."images"; empty when that is not a non-empty list.
    const QList<TRVWelcomeImageItemOutputNetData>& images() const { return m_images; }

private:
    QList<TRVWelcomeImageItemOutputNetData> m_images;
};
