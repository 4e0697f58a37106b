#pragma once

#include <QString>

#include <optional>

class QDateTime;
class TRVSendWaybillOrderSummaryItemOutputUIData;

// What an order row of the sent list offers, as two bits: hastening the
// pick-up and cancelling the order. Decided by the order's state and the
// server's clock of the page that brought the row, never the device's clock.
namespace TRVSendUtils {

constexpr int HastenAllowed = 1;
constexpr int CancelAllowed = 2;

int getOperationTypeOnShipmentOrder(const TRVSendWaybillOrderSummaryItemOutputUIData& order,
                                    const std::optional<QString>& serverTime);

// A time as the server writes the rows' times in every region ("2026-12-14 13:05:11"),
// in the device's time zone: what a row changed here shows until the list is read again.
QString rowTimeText(const QDateTime& time);

} // namespace TRVSendUtils

using TRVSendUtils::getOperationTypeOnShipmentOrder;
