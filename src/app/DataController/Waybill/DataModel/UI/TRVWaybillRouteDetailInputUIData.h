#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillNumberInputUIData.h"

// The waybill number a screen asks the route of.
class TRVWaybillRouteDetailInputUIData : public TRVWaybillNumberInputUIData
{
};
