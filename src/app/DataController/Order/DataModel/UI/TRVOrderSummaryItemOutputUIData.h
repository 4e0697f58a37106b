#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

// One order of the member's lists, its texts as the server sent them.
// orderType is the list it came in: 1 historical, 2 unfinished, 0 when it
// comes from the answer to a reminder or a cancellation.
class TRVOrderSummaryItemOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(TRVOrderText, bookTag, setBookTag)
    TRV_ORDER_FIELD(TRVOrderText, orderStatus, setOrderStatus)
    TRV_ORDER_FIELD(TRVOrderText, orderTime, setOrderTime)
    TRV_ORDER_FIELD(TRVOrderText, cancelTime, setCancelTime)
    TRV_ORDER_FIELD(TRVOrderText, isRemind, setIsRemind)
    TRV_ORDER_FIELD(TRVOrderText, updatetime, setUpdatetime)
    TRV_ORDER_FIELD(qint32, orderType, setOrderType)

public:
    // The status "1" to "8" as the numbers 1 to 8; 9 for anything else, none and "" included.
    int orderStatusEnum() const;
    // Stores the order as a row of the first-page cache under the current region.
    bool save() const;
};
