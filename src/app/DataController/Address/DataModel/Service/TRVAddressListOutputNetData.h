/*
 * Reads the region-change reply: the list reader gives the new data version and wraps each change
 * in an item reader whose getters come from the shared field list.
 */
#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressListOutputUIData.h"
#include "DataController/Common/TRVOutputNetData.h"

// One entry of the region-change reply's "results".
class TRVAddressItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

#define TRV_ADDRESS_CHANGE_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithDataDicKey(QStringLiteral(key)); }
    TRV_ADDRESS_CHANGE_FIELDS(TRV_ADDRESS_CHANGE_READER)
#undef TRV_ADDRESS_CHANGE_READER
};

// The reply of "qubix.rangeAlter": the new version and the changes.
class TRVAddressListOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> updateTime() const { return textWithResultDicKey(QStringLiteral("address_db_ver")); }
    QList<TRVAddressItemOutputNetData> addressArr() const
    {
        // Misshapen makes an element that is no object spoil the reply instead of being dropped,
        // because a skipped change would be lost once the new version is stored.
        return resultItemsWithKey<TRVAddressItemOutputNetData>(QStringLiteral("results"), OtherEntries::Misshapen)
            .value_or(QList<TRVAddressItemOutputNetData>());
    }
};
