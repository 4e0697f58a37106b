#pragma once

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillSummaryItemOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryListOutputUIData.h"

// One page of the shipments the member sent.
class TRVSendWaybillListOutputUIData
    : public TRVWaybillSummaryListOutputUIData<TRVSendWaybillSummaryItemOutputUIData>
{
public:
    // The cached first page of a list kind (1 delivered, 0 not): page "1",
    // the sent side's pending deletions left out; none without rows.
    static std::optional<TRVSendWaybillListOutputUIData> getCacheDataWithType(int kind);

    // The page and its entries (the same entries) with isCache, without the
    // answer's status, error code and message.
    TRVSendWaybillListOutputUIData copy() const;
};
