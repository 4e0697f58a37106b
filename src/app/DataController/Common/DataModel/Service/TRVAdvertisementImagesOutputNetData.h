#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One banner of the reply of "getAdPicUrls".
class TRVAdvertisementImageItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> picUrl() const { return textWithDataDicKey(QStringLiteral("imageUrl")); }
    std::optional<QString> pageUrl() const { return textWithDataDicKey(QStringLiteral("pageUrl")); }
    std::optional<QString> countryCode() const { return textWithDataDicKey(QStringLiteral("regionCode")); }
    std::optional<QString> languageType() const { return textWithDataDicKey(QStringLiteral("languageCode")); }
};

// The reply of "getAdPicUrls": {"result": {"adPicUrls": [banner, ...]}}.
class TRVAdvertisementImagesOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVAdvertisementImagesOutputNetData(const QVariantMap& dictionary);

    // One item per element of "result"."adPicUrls"; none when that is not a non-empty list.
    const std::optional<QList<TRVAdvertisementImageItemOutputNetData>>& adPicUrls() const { return m_adPicUrls; }

private:
    std::optional<QList<TRVAdvertisementImageItemOutputNetData>> m_adPicUrls;
};
