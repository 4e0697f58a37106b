/*
 * Reads a page of a member's orders: the page base class builds one entry reader per element of
 * "results" while the reply is constructed, and the other texts are looked up by key when asked
 * for.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillPageOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderFields.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryFields.h"

// One entry of "waybill.sendwaybillCN".
class TRVSendWaybillOrderSummaryItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    // The entry's fields come from the shared list, so a field is added there, not here.
    TRV_SEND_WAYBILL_ORDER_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
};

// The reply of "waybill.sendwaybillCN": a page with the server's clock.
class TRVSendWaybillOrderListOutputNetData
    : public TRVWaybillPageOutputNetData<TRVSendWaybillOrderSummaryItemOutputNetData>
{
public:
    using TRVWaybillPageOutputNetData::TRVWaybillPageOutputNetData;

    // Read from "result", beside the page texts, not from an entry.
    std::optional<QString> serverTime() const { return textWithResultDicKey(QStringLiteral("serverTime")); }
};
