#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVAdvertisementImagesOutputUIData;
class TRVCheckVersionOutputUIData;
class TRVLanxShareOutputUIData;
class TRVServerTimeOutputUIData;
class TRVSystemURLListOutputUIData;

// Converters of the system family's answers. Except the URL table, each
// record carries the reply's status and error code and the message to show.
class TRVCommonDataController : public TRVDataController
{
public:
    TRVLanxShareOutputUIData LanxShareUrlWithDictionary(const QVariantMap& dictionary,
                                                        const platform::Error& error) const;
    TRVServerTimeOutputUIData serverTimeDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
    TRVCheckVersionOutputUIData checkVersionDataWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const;

    // The refreshed URL table: one item per reply item, in reply order, stored
    // before it is returned. The record carries no status or message: the
    // refresh has no listener that would show them.
    TRVSystemURLListOutputUIData systemURLListWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;

    // The home banners of the reply, in reply order, without those that have
    // no picture. The reply's banners replace the cached ones of the codes its
    // first banner carries; a reply without banners leaves the cache alone.
    TRVAdvertisementImagesOutputUIData advertisementImageDataWithDictionary(const QVariantMap& dictionary,
                                                                            const platform::Error& error) const;
};
