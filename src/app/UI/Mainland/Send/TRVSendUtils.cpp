/*
 * Decides whether an order without a waybill may be hastened or cancelled, and writes times in the
 * rows' format. Orders that cannot qualify are turned away first; then the status and the two
 * times set each bit independently, so the result may hold neither, one or both.
 */
#include "UI/Mainland/Send/TRVSendUtils.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderSummaryItemOutputUIData.h"

#include <QDateTime>
#include <QStringList>

namespace {

// Used for reading and for writing, so a text from rowTimeText can be read back by readTime.
const QString kRowTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool isEmpty(const std::optional<QString>& text) { return !text || text->isEmpty(); }

// An absent text matches nothing, whatever the list holds.
bool isOneOf(const std::optional<QString>& text, const QStringList& values)
{
    return text && values.contains(*text);
}

// A time text as the server writes it, in the device's time zone; a text that
// is no date counts as the epoch.
QDateTime readTime(const QString& text)
{
    const QDateTime time = QDateTime::fromString(text, kRowTimeFormat);
    return time.isValid() ? time : QDateTime::fromSecsSinceEpoch(0);
}

} // namespace

int TRVSendUtils::getOperationTypeOnShipmentOrder(const TRVSendWaybillOrderSummaryItemOutputUIData& order,
                                                  const std::optional<QString>& serverTime)
{
    if (!isEmpty(order.waybillID()))
        return 0;
    if (!isOneOf(order.orderType(), {QStringLiteral("0"), QStringLiteral("1")}))
        return 0;
    if (!isEmpty(order.cannelOrderTime()))
        return 0;
    // Both bits need both times.
    if (isEmpty(order.orderTime()) || isEmpty(serverTime))
        return 0;
    const bool hastenStatus =
        isOneOf(order.waybillStatus(), {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")});
    const QDateTime ordered = readTime(*order.orderTime());
    const QDateTime now = readTime(*serverTime);
    const qint64 orderedSeconds = ordered.toSecsSinceEpoch();
    const qint64 serverSeconds = now.toSecsSinceEpoch();

    int result = 0;
    // Hastening opens a full hour after the order: placed at 10:00:00, it is refused at 10:59:59
    // and allowed at 11:00:00.
    if (hastenStatus && serverSeconds - orderedSeconds >= 3600)
        result |= HastenAllowed;
    const bool cancelStatus = isOneOf(order.waybillStatus(), {QStringLiteral("1"), QStringLiteral("2"),
                                                              QStringLiteral("3"), QStringLiteral("5"),
                                                              QStringLiteral("6")});
    // Cancelling lasts for the calendar day of the order, not for 24 hours: placed at 23:50, it is
    // refused at 00:10. An order time at or after the server's also passes.
    if (cancelStatus && (orderedSeconds >= serverSeconds || ordered.date() == now.date()))
        result |= CancelAllowed;
    return result;
}

QString TRVSendUtils::rowTimeText(const QDateTime& time)
{
    return time.toString(kRowTimeFormat);
}
