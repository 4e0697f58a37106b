#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillPageOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryFields.h"

// The replies of "waybill.recwaybill" and "waybill.sendwaybill".

// One entry of the sent list; the forwarding texts are read but not used.
class TRVSendWaybillSummaryItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
    TRV_WAYBILL_FORWARD_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
};

// One entry of the received list.
class TRVReceiveWaybillSummaryItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
    TRV_WAYBILL_FORWARD_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
    TRV_WAYBILL_MEDIA_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
};

// A page of either list, with the member number ("memNo") it was asked for.
template <class Entry> class TRVWaybillSummaryListOutputNetData : public TRVWaybillPageOutputNetData<Entry>
{
public:
    using TRVWaybillPageOutputNetData<Entry>::TRVWaybillPageOutputNetData;

    std::optional<QString> userID() const { return this->textWithResultDicKey(QStringLiteral("memNo")); }
};

using TRVReceiveWaybillListOutputNetData = TRVWaybillSummaryListOutputNetData<TRVReceiveWaybillSummaryItemOutputNetData>;
using TRVSendWaybillListOutputNetData = TRVWaybillSummaryListOutputNetData<TRVSendWaybillSummaryItemOutputNetData>;
