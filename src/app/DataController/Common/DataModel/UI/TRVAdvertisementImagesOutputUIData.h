#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QList>
#include <QString>

#include <optional>

// One home banner: its picture, the page it opens and the codes the server gave it.
class TRVAdvertisementImageItemOutputUIData : public TRVOutputUIData
{
public:
    const QString& picUrl() const { return m_picUrl; }
    void setPicUrl(const QString& url) { m_picUrl = url; }
    const QString& pageUrl() const { return m_pageUrl; }
    void setPageUrl(const QString& url) { m_pageUrl = url; }
    const QString& countryCode() const { return m_countryCode; }
    void setCountryCode(const QString& code) { m_countryCode = code; }
    const QString& languageType() const { return m_languageType; }
    void setLanguageType(const QString& type) { m_languageType = type; }

    // Adds the banner to the cache as a new row; false when the statement failed.
    bool save() const;

private:
    QString m_picUrl;
    QString m_pageUrl;
    QString m_countryCode;
    QString m_languageType;
};

// The home banners in display order.
class TRVAdvertisementImagesOutputUIData : public TRVOutputUIData
{
public:
    const QList<TRVAdvertisementImageItemOutputUIData>& adPicUrls() const { return m_adPicUrls; }
    void setAdPicUrls(const QList<TRVAdvertisementImageItemOutputUIData>& items) { m_adPicUrls = items; }

    // The cached banners of a country and language, with status "1"; none when
    // nothing is cached for them. Rows without a picture are left out.
    static std::optional<TRVAdvertisementImagesOutputUIData>
    getCacheDataWithWithCountryCode(const QString& countryCode, const QString& languageType);
    static bool deleteCacheBannerWithCountryCode(const QString& countryCode, const QString& languageType);
    // Replaces the cached banners of a country and language (the codes of the
    // server's first banner) with this list, whole or not at all; without a
    // language the list is added and nothing replaced.
    void cacheBannersWithCountryCode(const QString& countryCode, const QString& languageType) const;

private:
    QList<TRVAdvertisementImageItemOutputUIData> m_adPicUrls;
};
