/*
 * Finds and deletes cached home banners by country and language. The two paths treat empty codes
 * differently: a read puts defaults in their place, while the clause for replacing rows widens to
 * every country or matches nothing.
 */
#include "DataController/Common/DataModel/Persistence/TRVBannerPersistentData.h"

#include "Persistence/TRVServerCaches.h"

bool TRVBannerPersistentData::rowsAvailable()
{
    return TRVServerCaches::available();
}

QList<TRVBannerPersistentData> TRVBannerPersistentData::findCacheBannerWithCountryCode(const QString& countryCode,
                                                                                       const QString& languageType)
{
    const QString country = countryCode.isEmpty() ? QStringLiteral("CN") : countryCode;
    const QString language = languageType.isEmpty() ? QStringLiteral("zh-s") : languageType;
    return findBySQL(TRVSqlClause(QStringLiteral("where countryCode == :country and languageType == :language"),
                                  {{QStringLiteral("country"), country}, {QStringLiteral("language"), language}}));
}

TRVSqlClause TRVBannerPersistentData::cacheClauseWithCountryCode(const QString& countryCode,
                                                                const QString& languageType)
{
    // "where 0" holds for no row, so deleting by this clause without a language cannot empty the
    // table.
    if (languageType.isEmpty())
        return TRVSqlClause("where 0");
    // For example, an empty country with "en" matches the "en" rows of every country, while "CN"
    // with "en" needs both codes to match.
    if (countryCode.isEmpty())
        return TRVSqlClause(QStringLiteral("where languageType == :language"),
                            {{QStringLiteral("language"), languageType}});
    return TRVSqlClause(QStringLiteral("where countryCode == :country and languageType == :language"),
                        {{QStringLiteral("country"), countryCode}, {QStringLiteral("language"), languageType}});
}

bool TRVBannerPersistentData::deleteCacheBannerWithCountryCode(const QString& countryCode, const QString& languageType)
{
    // Without a language no statement runs at all.
    return !languageType.isEmpty() && deleteObjectBySQL(cacheClauseWithCountryCode(countryCode, languageType));
}
