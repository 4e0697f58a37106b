#include "DataController/Common/TRVCommonDataController.h"

#include "DataController/Common/DataModel/Service/TRVSystemURLListOutputNetData.h"
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"

#include "Error.h"

TRVSystemURLListOutputUIData
TRVCommonDataController::systemURLListWithDictionary(const QVariantMap& dictionary,
                                                     const platform::Error&) const
{
    const TRVSystemURLListOutputNetData reply(dictionary);
    QList<TRVSystemURLItemOutputUIData> items;
    if (reply.results()) {
        for (const TRVSystemURLItemOutputNetData& item : *reply.results()) {
            TRVSystemURLItemOutputUIData entry;
            entry.setKey(item.key().value_or(QString()));
            entry.setUrl(item.url().value_or(QString()));
            entry.setEffectTime(item.effectTime().value_or(QString()));
            entry.setServerTime(item.serverTime().value_or(QString()));
            items.append(entry);
        }
    }
    TRVSystemURLListOutputUIData list;
    list.setResults(items);
    list.cacheResults();
    return list;
}
