#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"
#include "DataController/Message/DataModel/UI/TRVMessageItemFields.h"

class TRVMessageCachePersistentData;

// One message of a list. Only its own fields are filled (the answer's status
// and message belong to the list record); a field the reply lacked is none.
class TRVMessageItemOutputUIData : public TRVOutputUIData
{
#define TRV_MESSAGE_ITEM_FIELD(name, setter, key, nested) TRV_RECORD_FIELD(TRVRecordText, name, setter)
    TRV_MESSAGE_ITEM_FIELDS(TRV_MESSAGE_ITEM_FIELD)
#undef TRV_MESSAGE_ITEM_FIELD

public:
    // Stores the item as its message's one cache row (see
    // TRVMessageCachePersistentData::update); false without a message id.
    bool save() const;

    // The item as a cache row, and back; the row keeps texts, so a field
    // the reply lacked comes back from the cache as "".
    TRVMessageCachePersistentData cacheRow() const;
    static TRVMessageItemOutputUIData fromCacheRow(const TRVMessageCachePersistentData& row);
};
