#pragma once

#include <QString>

#include <optional>

class TRVSendWaybillOrderSummaryItemOutputUIData;

// What an order row of the sent list offers, as two bits: hastening the
// pick-up and cancelling the order. Decided by the order's state and the
// server's clock of the page that brought the row, never the device's clock.
namespace TRVSendUtils {

constexpr int HastenAllowed = 1;
constexpr int CancelAllowed = 2;

int getOperationTypeOnShipmentOrder(const TRVSendWaybillOrderSummaryItemOutputUIData& order,
                                    const std::optional<QString>& serverTime);

} // namespace TRVSendUtils

using TRVSendUtils::getOperationTypeOnShipmentOrder;
