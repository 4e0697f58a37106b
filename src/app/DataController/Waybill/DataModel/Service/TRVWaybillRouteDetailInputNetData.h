#pragma once

#include "DataController/Waybill/DataModel/Service/TRVMemberWaybillInputNetData.h"

// The parameters of a route query: "memNo" and "waybillNo".
class TRVWaybillRouteDetailInputNetData : public TRVMemberWaybillInputNetData<TRVWaybillRouteDetailInputNetData>
{
};
