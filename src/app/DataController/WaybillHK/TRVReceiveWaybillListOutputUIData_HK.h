#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryListOutputUIData.h"
#include "DataController/WaybillHK/TRVReceiveWaybillSummaryItemOutputUIData_HK.h"

// One page of the shipments addressed to a Hong Kong member, with the
// server's clock at the answer. No entry is left out for a pending deletion.
class TRVReceiveWaybillListOutputUIData_HK
    : public TRVWaybillSummaryListOutputUIData<TRVReceiveWaybillSummaryItemOutputUIData_HK>
{
public:
    const std::optional<QString>& serverTime() const { return m_serverTime; }
    void setServerTime(std::optional<QString> value) { m_serverTime = std::move(value); }

    // The cached first page of a list kind (1 delivered, 0 not) in the
    // current country: page "0", serverTime ""; none without rows.
    static std::optional<TRVReceiveWaybillListOutputUIData_HK> getCacheDataWithType(int kind);

private:
    std::optional<QString> m_serverTime;
};
