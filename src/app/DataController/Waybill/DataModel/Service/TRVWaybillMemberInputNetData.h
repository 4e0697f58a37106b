#pragma once

#include "DataController/Waybill/DataModel/Service/TRVMemberWaybillInputNetData.h"

// The parameters of the member's queries about one waybill: "memNo" and
// "waybillNo", "" for a value not set.

// "waybill.querywaybillByMem".
class TRVWaybillPrivateDetailInputNetData
    : public TRVMemberWaybillInputNetData<TRVWaybillPrivateDetailInputNetData>
{
};

// "reserve.reserveTime".
class TRVBookPickupTimeListInputNetData : public TRVMemberWaybillInputNetData<TRVBookPickupTimeListInputNetData>
{
};
