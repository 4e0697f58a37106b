#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillNumberInputUIData.h"

// What the member's own waybill screens ask about one waybill.

// The member's view of a waybill: its texts, reservation and route.
class TRVWaybillPrivateDetailInputUIData : public TRVWaybillNumberInputUIData
{
};

// The days and time ranges in which the waybill's parcel can be picked up.
class TRVBookPickupTimeListInputUIData : public TRVWaybillNumberInputUIData
{
};
