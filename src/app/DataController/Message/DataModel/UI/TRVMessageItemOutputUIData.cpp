/*
 * Converts a message between the list item and its cache row, with both directions generated from
 * the same field list so that a field added there is carried both ways.
 */
#include "DataController/Message/DataModel/UI/TRVMessageItemOutputUIData.h"

#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"

bool TRVMessageItemOutputUIData::save() const
{
    // A local copy, because update() is not const while save() is.
    TRVMessageCachePersistentData row = cacheRow();
    return row.update();
}

// The table holds texts: a field the reply lacked comes back from it as "".
TRVMessageCachePersistentData TRVMessageItemOutputUIData::cacheRow() const
{
    TRVMessageCachePersistentData row;
#define TRV_TO_ROW(name, setter, key, nested) row.setter(name().value_or(QString()));
    TRV_MESSAGE_ITEM_FIELDS(TRV_TO_ROW)
#undef TRV_TO_ROW
    return row;
}

TRVMessageItemOutputUIData TRVMessageItemOutputUIData::fromCacheRow(const TRVMessageCachePersistentData& row)
{
    TRVMessageItemOutputUIData item;
// A null text from the row becomes a non-null empty one, so the field counts as present.
#define TRV_FROM_ROW(name, setter, key, nested) \
    item.setter(row.name().isNull() ? TRVRecordText(QString(QLatin1String(""))) : TRVRecordText(row.name()));
    TRV_MESSAGE_ITEM_FIELDS(TRV_FROM_ROW)
#undef TRV_FROM_ROW
    return item;
}
