#pragma once

#include "DataController/Waybill/DataModel/Service/TRVWaybillSummaryOutputNetData.h"
#include "DataController/WaybillHK/TRVWaybillHKFields.h"

// The reply of "waybill.recwaybillHK".

// One entry of the Hong Kong received list.
class TRVReceiveWaybillSummaryItemOutputNetData_HK : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
    TRV_WAYBILL_HK_FIELDS(TRV_WAYBILL_TEXT_ENTRY_READER)
};

// A page of the list, with the server's clock at the answer.
class TRVReceiveWaybillListOutputNetData_HK
    : public TRVWaybillSummaryListOutputNetData<TRVReceiveWaybillSummaryItemOutputNetData_HK>
{
public:
    using TRVWaybillSummaryListOutputNetData::TRVWaybillSummaryListOutputNetData;

    std::optional<QString> serverTime() const { return textWithResultDicKey(QStringLiteral("serverTime")); }
};
