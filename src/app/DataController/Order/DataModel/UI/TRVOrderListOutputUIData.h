#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderSummaryItemOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QList>

#include <optional>

// A page of the member's orders. A page read from the first-page cache has
// isCache true, status "1", pageNumber and totalPage "0", pageSize the number
// of rows found and no totalRecord.
class TRVOrderListOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, pageNumber, setPageNumber)
    TRV_ORDER_FIELD(TRVOrderText, pageSize, setPageSize)
    TRV_ORDER_FIELD(TRVOrderText, totalPage, setTotalPage)
    TRV_ORDER_FIELD(TRVOrderText, totalRecord, setTotalRecord)
    TRV_ORDER_FIELD(std::optional<QList<TRVOrderSummaryItemOutputUIData>>, orders, setOrders)
    TRV_ORDER_FIELD(bool, isCache, setIsCache)

public:
    // The cached first page of list kind 1 or 2, leaving out the orders whose
    // deletion is under way; none for another kind or when nothing is cached.
    static std::optional<TRVOrderListOutputUIData> getCacheDataWithType(int orderType);

    // Replaces the cached first page of kind 1 or 2 with this page's first
    // `length` orders, whole or not at all (the start is not consulted: a
    // first page is cached from its top). Nothing happens without an orders
    // list or for another kind.
    void cacheResultsWithRange(int start, int length, int orderType) const;
};
