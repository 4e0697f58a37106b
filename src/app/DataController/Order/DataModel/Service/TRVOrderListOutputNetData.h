#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One element of an order list's "results".
class TRVOrderSummaryItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> orderID() const { return textWithDataDicKey(QStringLiteral("orderNo")); }
    std::optional<QString> waybillID() const { return textWithDataDicKey(QStringLiteral("waybillNo")); }
    std::optional<QString> bookTag() const { return textWithDataDicKey(QStringLiteral("bookTag")); }
    std::optional<QString> orderStatus() const { return textWithDataDicKey(QStringLiteral("orderStatus")); }
    std::optional<QString> orderTime() const { return textWithDataDicKey(QStringLiteral("orderTm")); }
    std::optional<QString> cancelTime() const { return textWithDataDicKey(QStringLiteral("cancleOrderTm")); }
    std::optional<QString> isRemind() const { return textWithDataDicKey(QStringLiteral("isRemind")); }
    std::optional<QString> updatetime() const { return textWithDataDicKey(QStringLiteral("currentDate")); }
};

// The reply of "order.getOrders" and of "order.changeOrder" (the same shape).
class TRVOrderListOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVOrderListOutputNetData(const QVariantMap& dictionary);

    std::optional<QString> pageNumber() const { return textWithResultDicKey(QStringLiteral("pageNo")); }
    std::optional<QString> pageSize() const { return textWithResultDicKey(QStringLiteral("pageSize")); }
    std::optional<QString> totalPage() const { return textWithResultDicKey(QStringLiteral("totalPage")); }
    std::optional<QString> totalRecord() const { return textWithResultDicKey(QStringLiteral("totalRecord")); }
    // One reader per element of "results" that is a dictionary; empty without a usable list.
    const QList<TRVOrderSummaryItemOutputNetData>& orders() const { return m_orders; }

private:
    QList<TRVOrderSummaryItemOutputNetData> m_orders;
};

// The changed order's number in a change answer; kept for the reply's
// format, no answer reads it.
class TRVOrderChangeOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> orderID() const { return textWithResultDicKey(QStringLiteral("orderNo")); }
};
