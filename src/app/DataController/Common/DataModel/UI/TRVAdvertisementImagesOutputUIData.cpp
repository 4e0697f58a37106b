/*
 * Moves home banners between their UI objects and the banner table. Caching replaces the rows of a
 * country and language, writing each banner through its own save(); reading turns the rows found
 * for such a pair back into a list.
 */
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"

#include "DataController/Common/DataModel/Persistence/TRVBannerPersistentData.h"

bool TRVAdvertisementImageItemOutputUIData::save() const
{
    TRVBannerPersistentData row;
    row.setPicUrl(m_picUrl);
    row.setPageUrl(m_pageUrl);
    row.setCountryCode(m_countryCode);
    row.setLanguageType(m_languageType);
    return row.save();
}

std::optional<TRVAdvertisementImagesOutputUIData>
TRVAdvertisementImagesOutputUIData::getCacheDataWithWithCountryCode(const QString& countryCode,
                                                                    const QString& languageType)
{
    const QList<TRVBannerPersistentData> rows =
        TRVBannerPersistentData::findCacheBannerWithCountryCode(countryCode, languageType);
    if (rows.isEmpty())
        return std::nullopt;
    QList<TRVAdvertisementImageItemOutputUIData> items;
    for (const TRVBannerPersistentData& row : rows) {
        // The check above counts rows, not usable banners: if three rows are found and none has a
        // picture, the caller gets a list with status "1" and no items, not nullopt.
        if (row.picUrl().isEmpty())
            continue;
        TRVAdvertisementImageItemOutputUIData item;
        item.setPicUrl(row.picUrl());
        item.setPageUrl(row.pageUrl());
        item.setCountryCode(row.countryCode());
        item.setLanguageType(row.languageType());
        items.append(item);
    }
    TRVAdvertisementImagesOutputUIData cached;
    cached.setStatus(QStringLiteral("1"));
    cached.setAdPicUrls(items);
    return cached;
}

void TRVAdvertisementImagesOutputUIData::cacheBannersWithCountryCode(const QString& countryCode,
                                                                     const QString& languageType) const
{
    // The clause is built from the arguments, while each new row takes the codes of its own item.
    // The lambda hands back save()'s result, which is how replaceBySQL() learns that a row failed.
    TRVBannerPersistentData::replaceBySQL(
        TRVBannerPersistentData::cacheClauseWithCountryCode(countryCode, languageType), m_adPicUrls,
        [](const TRVAdvertisementImageItemOutputUIData& item) { return item.save(); });
}

bool TRVAdvertisementImagesOutputUIData::deleteCacheBannerWithCountryCode(const QString& countryCode,
                                                                          const QString& languageType)
{
    return TRVBannerPersistentData::deleteCacheBannerWithCountryCode(countryCode, languageType);
}
