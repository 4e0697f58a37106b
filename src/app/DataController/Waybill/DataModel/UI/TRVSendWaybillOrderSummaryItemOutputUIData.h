#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderFields.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryFields.h"

#include <QString>

#include <optional>

// One order of the member's sent lists with its waybill: the server's texts
// (TRVSendWaybillOrderFields.h), none for a key it left out. Its base fields
// stay none; a copy carries the texts.
class TRVSendWaybillOrderSummaryItemOutputUIData : public TRVOutputUIData
{
public:
    TRV_SEND_WAYBILL_ORDER_FIELDS(TRV_WAYBILL_TEXT_ACCESSORS)

private:
    TRV_SEND_WAYBILL_ORDER_FIELDS(TRV_WAYBILL_TEXT_MEMBER)
};
