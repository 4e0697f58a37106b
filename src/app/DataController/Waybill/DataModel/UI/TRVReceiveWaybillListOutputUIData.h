#pragma once

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillSummaryItemOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryListOutputUIData.h"

// One page of the shipments addressed to the member.
class TRVReceiveWaybillListOutputUIData
    : public TRVWaybillSummaryListOutputUIData<TRVReceiveWaybillSummaryItemOutputUIData>
{
public:
    // The cached first page of a list kind (1 delivered, 0 not): page "0",
    // the received side's pending deletions left out; none without rows.
    static std::optional<TRVReceiveWaybillListOutputUIData> getCacheDataWithType(int kind);
};
