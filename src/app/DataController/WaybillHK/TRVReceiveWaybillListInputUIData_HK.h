#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"

// A page of the shipments addressed to a Hong Kong member.
class TRVReceiveWaybillListInputUIData_HK : public TRVWaybillListPageInputUIData
{
};
