#pragma once

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderSummaryItemOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPageOutputUIData.h"

// One page of one of the member's sent orders' lists, with the server's clock
// at the answer; entries whose waybill deletion is pending are left out.
// These lists are never cached: isCache is always false.
class TRVSendWaybillOrderListOutputUIData
    : public TRVWaybillPageOutputUIData<TRVSendWaybillOrderSummaryItemOutputUIData>
{
public:
    const std::optional<QString>& serverTime() const { return m_serverTime; }
    void setServerTime(std::optional<QString> value) { m_serverTime = std::move(value); }
    bool isCache() const { return false; }

private:
    std::optional<QString> m_serverTime;
};
