#include "DataController/Common/DataModel/Persistence/TRVBannerPersistentData.h"

QList<TRVBannerPersistentData> TRVBannerPersistentData::findCacheBannerWithCountryCode(const QString& countryCode,
                                                                                       const QString& languageType)
{
    const QString country = countryCode.isEmpty() ? QStringLiteral("CN") : countryCode;
    const QString language = languageType.isEmpty() ? QStringLiteral("zh-s") : languageType;
    return findBySQL(TRVSqlClause(QStringLiteral("where countryCode == :country and languageType == :language"),
                                  {{QStringLiteral("country"), country}, {QStringLiteral("language"), language}}));
}

bool TRVBannerPersistentData::deleteCacheBannerWithCountryCode(const QString& countryCode, const QString& languageType)
{
    if (languageType.isEmpty())
        return false;
    if (countryCode.isEmpty())
        return deleteObjectBySQL(TRVSqlClause(QStringLiteral("where languageType == :language"),
                                              {{QStringLiteral("language"), languageType}}));
    return deleteObjectBySQL(TRVSqlClause(QStringLiteral("where countryCode == :country and languageType == :language"),
                                          {{QStringLiteral("country"), countryCode}, {QStringLiteral("language"), languageType}}));
}
