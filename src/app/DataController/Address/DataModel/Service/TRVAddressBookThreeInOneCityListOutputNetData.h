/*
 * Reads the three-in-one reply: the list reader gives the update time and wraps each row in an
 * item reader with getters generated from the shared field list. cities() has to be called before
 * isMisshapen() is asked, since reading the list is what finds elements of a wrong shape.
 */
#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookThreeInOneCityListOutputUIData.h"
#include "DataController/Common/TRVOutputNetData.h"

// One entry of the three-in-one reply's "threeInOneCity".
class TRVAddressBookThreeInOneCityItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

// The column argument serves the table row, not this reader.
#define TRV_THREE_IN_ONE_READER(field, setter, key, column) \
    std::optional<QString> field() const { return textWithDataDicKey(QStringLiteral(key)); }
    TRV_THREE_IN_ONE_FIELDS(TRV_THREE_IN_ONE_READER)
#undef TRV_THREE_IN_ONE_READER
};

// The reply of "threeInOneCity": the new update time and the rows.
class TRVAddressBookThreeInOneCityListOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> updateTime() const { return textWithResultDicKey(QStringLiteral("updateTime")); }
    QList<TRVAddressBookThreeInOneCityItemOutputNetData> cities() const
    {
        return resultItemsWithKey<TRVAddressBookThreeInOneCityItemOutputNetData>(QStringLiteral("threeInOneCity"),
                                                                                  OtherEntries::Misshapen)
            .value_or(QList<TRVAddressBookThreeInOneCityItemOutputNetData>());
    }
};
