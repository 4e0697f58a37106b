/*
 * Turns server replies into records for the screens: the URL table, the banners, the share link,
 * the server time and the version check. Each method wraps the raw dictionary in a typed reader
 * and copies its fields into a fresh record. Where fillCommonFields is used, it runs before the
 * method's own fields are read. The URL table and the banners are also put into a cache from here,
 * so those two calls can change stored state although the methods are const.
 */
#include "DataController/Common/TRVCommonDataController.h"

#include "Common/TRVDeviceInfo.h"
#include "DataController/Common/DataModel/Service/TRVAdvertisementImagesOutputNetData.h"
#include "DataController/Common/DataModel/Service/TRVCheckVersionOutputNetData.h"
#include "DataController/Common/DataModel/Service/TRVLanxShareOutputNetData.h"
#include "DataController/Common/DataModel/Service/TRVServerTimeOutputNetData.h"
#include "DataController/Common/DataModel/Service/TRVSystemURLListOutputNetData.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVLanxShareOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVServerTimeOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"

#include "Error.h"

#include <optional>

// A reply without results gives an empty list, not a failure; the error parameter is unnamed
// because nothing here reads it.
TRVSystemURLListOutputUIData
TRVCommonDataController::systemURLListWithDictionary(const QVariantMap& dictionary,
                                                     const platform::Error&) const
{
    const TRVSystemURLListOutputNetData reply(dictionary);
    QList<TRVSystemURLItemOutputUIData> items;
    if (reply.results()) {
        for (const TRVSystemURLItemOutputNetData& item : *reply.results()) {
            TRVSystemURLItemOutputUIData entry;
            // An absent field becomes a null QString, so an entry that lacks one still keeps its
            // place in the list.
            entry.setKey(item.key().value_or(QString()));
            entry.setUrl(item.url().value_or(QString()));
            entry.setEffectTime(item.effectTime().value_or(QString()));
            entry.setServerTime(item.serverTime().value_or(QString()));
            items.append(entry);
        }
    }
    TRVSystemURLListOutputUIData list;
    list.setResults(items);
    // The table names pages in the language of the country it was asked for. One
    // asked before the country changed is not kept: the table of the country
    // chosen now is asked for (the shell asks again) and must not be overwritten
    // by the older answer when that one comes last.
    const QVariant askedFor = dictionary.value(QStringLiteral("region_code"));
    // A reply without region_code counts as current. With the country set to "US", a reply marked
    // "US" is stored, while one marked "JP" is returned but not stored.
    if (!askedFor.isValid() || askedFor.toString() == TRVDeviceInfo::getCountryCode().value_or(QString()))
        list.cacheResults();
    return list;
}

// Filters the banners for display and separately remembers the first one as it came, because that
// one names the cached banners to replace.
TRVAdvertisementImagesOutputUIData
TRVCommonDataController::advertisementImageDataWithDictionary(const QVariantMap& dictionary,
                                                              const platform::Error& error) const
{
    const TRVAdvertisementImagesOutputNetData reply(dictionary);
    TRVAdvertisementImagesOutputUIData images;
    fillCommonFields(images, reply, error);
    QList<TRVAdvertisementImageItemOutputUIData> items;
    std::optional<TRVAdvertisementImageItemOutputUIData> first;
    if (reply.adPicUrls()) {
        for (const TRVAdvertisementImageItemOutputNetData& banner : *reply.adPicUrls()) {
            TRVAdvertisementImageItemOutputUIData item;
            item.setPicUrl(banner.picUrl().value_or(QString()));
            item.setPageUrl(banner.pageUrl().value_or(QString()));
            item.setCountryCode(banner.countryCode().value_or(QString()));
            item.setLanguageType(banner.languageType().value_or(QString()));
            // Taken before the picture check, so a first banner without a picture still supplies
            // the codes. With pictures "", "p2" and "p3", the list holds two banners while the
            // codes come from the one left out.
            if (!first)
                first = item;
            if (!item.picUrl().isEmpty())
                items.append(item);
        }
    }
    // Has to come before the caching below, which is handed the codes alone and takes its banners
    // from this record. If no banner had a picture, this list is empty and the caching still runs,
    // because first is set.
    images.setAdPicUrls(items);
    // The server's codes, not the device's, name the banners it replaces.
    if (first)
        images.cacheBannersWithCountryCode(first->countryCode(), first->languageType());
    return images;
}

TRVLanxShareOutputUIData TRVCommonDataController::LanxShareUrlWithDictionary(const QVariantMap& dictionary,
                                                                             const platform::Error& error) const
{
    const TRVLanxShareOutputNetData reply(dictionary);
    TRVLanxShareOutputUIData share;
    fillCommonFields(share, reply, error);
    share.setUrl(reply.url());
    return share;
}

// The time is passed on as the reader gives it; it is neither converted nor compared with the
// device's clock here.
TRVServerTimeOutputUIData TRVCommonDataController::serverTimeDataWithDictionary(const QVariantMap& dictionary,
                                                                                const platform::Error& error) const
{
    const TRVServerTimeOutputNetData reply(dictionary);
    TRVServerTimeOutputUIData time;
    fillCommonFields(time, reply, error);
    time.setServerTime(reply.serverTime());
    return time;
}

// Whether an update is needed, and of which type, is taken from the reply; no versions are
// compared here. The update message stays apart from the common message, which fillCommonFields
// has already settled.
TRVCheckVersionOutputUIData TRVCommonDataController::checkVersionDataWithDictionary(const QVariantMap& dictionary,
                                                                                    const platform::Error& error) const
{
    const TRVCheckVersionOutputNetData reply(dictionary);
    TRVCheckVersionOutputUIData version;
    fillCommonFields(version, reply, error);
    version.setPlatform(reply.platform());
    version.setCurrentVersion(reply.currentVersion());
    version.setIsNeedUpdate(reply.isNeedUpdate());
    version.setUpdateType(reply.updateType());
    version.setLanguageCode(reply.languageCode());
    version.setRegionCode(reply.regionCode());
    version.setUpdateMessage(reply.updateMessage());
    version.setUpdateUrl(reply.updateUrl());
    return version;
}
