/*
 * Carries order pages to and from the table of cached first pages. Writing goes through
 * cacheResultsWithRange, which has save store one row per order; reading goes through
 * getCacheDataWithType, which rebuilds a page from the rows and leaves out orders the facade lists
 * as being deleted. Both directions depend on the list kind, 1 or 2.
 */
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"

#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/TRVDataControllerManager.h"

#include <algorithm>

int TRVOrderSummaryItemOutputUIData::orderStatusEnum() const
{
    for (int code = 1; code <= 8; ++code) {
        if (orderStatus() == QString::number(code))
            return code;
    }
    return 9;
}

bool TRVOrderSummaryItemOutputUIData::save() const
{
    TRVMyOrderPersistentData row;
    // A field that is none is stored as an empty text, so an order read back from the cache no
    // longer tells the two apart.
    row.setOrderID(orderID().value_or(QString()));
    row.setOrderStatus(orderStatus().value_or(QString()));
    row.setOrderTime(orderTime().value_or(QString()));
    // Any kind but 1 is stored as "2", even the 0 of an order from a reminder or cancellation.
    row.setOrderType(orderType() == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    row.setWaybillID(waybillID().value_or(QString()));
    row.setBookTag(bookTag().value_or(QString()));
    row.setCancelTime(cancelTime().value_or(QString()));
    row.setIsRemind(isRemind().value_or(QString()));
    row.setUpdatetime(updatetime().value_or(QString()));
    row.setRegionCode(TRVMyOrderPersistentData::currentRegionCode());
    return row.update();
}

std::optional<TRVOrderListOutputUIData> TRVOrderListOutputUIData::getCacheDataWithType(int orderType)
{
    const auto rows = TRVMyOrderPersistentData::findCacheOrderWithType(orderType);
    if (!rows || rows->isEmpty())
        return std::nullopt;
    TRVOrderListOutputUIData page;
    page.setStatus(QStringLiteral("1"));
    page.setPageNumber(QStringLiteral("0"));
    // Counted before the filter below: five rows with one pending deletion give pageSize "5" and
    // four orders. If all are pending, the page is returned with an empty list.
    page.setPageSize(QString::number(rows->size()));
    page.setTotalPage(QStringLiteral("0"));
    page.setIsCache(true);
    const QStringList& pending = TRVDataControllerManager::getInstance().orderFilterArray();
    QList<TRVOrderSummaryItemOutputUIData> orders;
    for (const TRVMyOrderPersistentData& row : *rows) {
        if (pending.contains(row.orderID()))
            continue;
        TRVOrderSummaryItemOutputUIData order;
        order.setOrderID(row.orderID());
        order.setOrderStatus(row.orderStatus());
        order.setOrderTime(row.orderTime());
        order.setOrderType(orderType);
        order.setWaybillID(row.waybillID());
        order.setBookTag(row.bookTag());
        order.setCancelTime(row.cancelTime());
        order.setIsRemind(row.isRemind());
        order.setUpdatetime(row.updatetime());
        orders.append(order);
    }
    page.setOrders(orders);
    return page;
}

void TRVOrderListOutputUIData::cacheResultsWithRange(int /*start*/, int length, int orderType) const
{
    const std::optional<TRVSqlClause> rows = TRVMyOrderPersistentData::cacheClauseWithType(orderType);
    if (!orders() || !rows)
        return;
    // QList::mid takes a length of -1 as the whole rest, so a negative length is raised to 0 and
    // selects no orders. A length beyond the list is cut: 5 on three orders gives three.
    TRVMyOrderPersistentData::replaceBySQL(*rows, orders()->mid(0, std::max(length, 0)),
                                           [](const TRVOrderSummaryItemOutputUIData& order) { return order.save(); });
}
