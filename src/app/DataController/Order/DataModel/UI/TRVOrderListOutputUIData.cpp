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
    row.setOrderID(orderID().value_or(QString()));
    row.setOrderStatus(orderStatus().value_or(QString()));
    row.setOrderTime(orderTime().value_or(QString()));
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
    if (!orders() || (orderType != 1 && orderType != 2))
        return;
    // Delete and saves together: a page is never half replaced.
    TRVMyOrderPersistentData::inTransaction([&] {
        TRVMyOrderPersistentData::deleteCacheOrderWithType(orderType);
        const qsizetype count = std::min<qsizetype>(orders()->size(), std::max(length, 0));
        for (qsizetype i = 0; i < count; ++i)
            orders()->at(i).save();
        return true;
    });
}
