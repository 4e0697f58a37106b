/*
 * Copies refreshed URLs into rows of the URL table, one item at a time.
 */
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"

bool TRVSystemURLItemOutputUIData::save() const
{
    TRVSystemURLPersistentData row;
    row.setDesc(m_desc);
    row.setKey(m_key);
    row.setUrl(m_url);
    row.setEffectTime(m_effectTime);
    row.setServerTime(m_serverTime);
    return row.update();
}

void TRVSystemURLListOutputUIData::cacheResults() const
{
    // The result of save() is not looked at, so a failed item does not keep later ones from being
    // stored.
    for (const TRVSystemURLItemOutputUIData& item : m_results)
        item.save();
}
