#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

// One cached home banner, kept under the country and language codes the
// server gave it, so that the home screens can show the last banners at once
// while the server is asked again.
class TRVBannerPersistentData : public TRVPersistentRecord<TRVBannerPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString picUrl READ picUrl WRITE setPicUrl)
    Q_PROPERTY(QString pageUrl READ pageUrl WRITE setPageUrl)
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode)
    Q_PROPERTY(QString languageType READ languageType WRITE setLanguageType)

public:
    // The rows of the server given now, closed while they are another's (TRVServerCaches).
    static bool rowsAvailable();

    // Never empty in a stored row.
    const QString& picUrl() const { return m_picUrl; }
    void setPicUrl(const QString& url) { m_picUrl = url; }
    const QString& pageUrl() const { return m_pageUrl; }
    void setPageUrl(const QString& url) { m_pageUrl = url; }
    const QString& countryCode() const { return m_countryCode; }
    void setCountryCode(const QString& code) { m_countryCode = code; }
    const QString& languageType() const { return m_languageType; }
    void setLanguageType(const QString& type) { m_languageType = type; }

    // The rows of one country and language, in stored order; an empty country
    // reads as "CN", an empty language as "zh-s".
    static QList<TRVBannerPersistentData> findCacheBannerWithCountryCode(const QString& countryCode,
                                                                         const QString& languageType);
    // The rows banners of the country and language replace: with an empty
    // country the language's rows of every country; none without a language.
    static TRVSqlClause cacheClauseWithCountryCode(const QString& countryCode, const QString& languageType);
    // Deletes those rows; nothing without a language (false). False when the
    // statement failed.
    static bool deleteCacheBannerWithCountryCode(const QString& countryCode, const QString& languageType);

private:
    QString m_picUrl;
    QString m_pageUrl;
    QString m_countryCode;
    QString m_languageType;
};
