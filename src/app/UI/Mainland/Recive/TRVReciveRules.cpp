/*
 * Turns a shipment's forward flag, status and seconds left into what its row shows: a style
 * number, the buttons with their enabled state, and the countdown text. No function keeps state,
 * so the caller passes in the seconds it has counted down itself.
 */
#include "UI/Mainland/Recive/TRVReciveRules.h"

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillSummaryItemOutputUIData.h"

namespace {

// Only the exact text "0" means not forwarded: a missing flag becomes an empty string and so
// counts as forwarded.
bool isForwarded(const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    return item.forwardFlag().value_or(QString()) != QStringLiteral("0");
}

} // namespace

uint TRVReciveRules::rowStyle(const TRVReceiveWaybillSummaryItemOutputUIData& item, qint64 remainingSeconds)
{
    // The style needs status 1 exactly, while buttons() stays open in any status but Signed and
    // Abnormal, so the two can differ for one row.
    const bool open = item.waybillStatusEnum() == TRVWaybillSummaryItemOutputUIData::Status1 && remainingSeconds >= 1;
    if (!isForwarded(item))
        return open ? 1 : 0;
    return open ? 3 : 2;
}

TRVReciveRules::Buttons TRVReciveRules::buttons(const TRVReceiveWaybillSummaryItemOutputUIData& item,
                                                qint64 remainingSeconds)
{
    const int status = item.waybillStatusEnum();
    const bool final = status == TRVWaybillSummaryItemOutputUIData::Signed ||
                       status == TRVWaybillSummaryItemOutputUIData::Abnormal;
    const bool open = !final && remainingSeconds > 0;
    Buttons shown;
    if (isForwarded(item)) {
        shown.cancelAndChangeShown = true;
        shown.cancelAndChangeEnabled = open;
    } else {
        shown.selectShown = true;
        shown.selectEnabled = open;
    }
    return shown;
}

QString TRVReciveRules::remainingTimeText(qint64 remainingSeconds)
{
    TRVReceiveWaybillSummaryItemOutputUIData item;
    // Seconds below zero are raised to 0 first.
    item.setRemainingTime(QString::number(qMax<qint64>(0, remainingSeconds)));
    return item.remainingTimeDescription();
}
