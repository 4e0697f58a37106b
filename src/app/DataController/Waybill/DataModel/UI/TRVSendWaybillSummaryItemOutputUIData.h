#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryItemOutputUIData.h"

// One shipment of the member's sent list.
class TRVSendWaybillSummaryItemOutputUIData : public TRVWaybillSummaryItemOutputUIData
{
public:
    // The side of the list cache this entry belongs to.
    static constexpr bool kSentSide = true;

    // The entry's texts; the list kind is not carried over.
    TRVSendWaybillSummaryItemOutputUIData copy() const;

    // Writes the entry as the cache row of its number; false when nothing was written.
    bool save() const;
    static TRVSendWaybillSummaryItemOutputUIData fromCacheRow(const TRVWaybillPersistentData& row);
};
