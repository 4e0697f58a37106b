#pragma once

#include <QString>

class TRVReceiveWaybillSummaryItemOutputUIData;

// How a not-delivered row of the received list looks: its self-pickup block
// (the row style) and which of its buttons show and take touches.
namespace TRVReciveRules {

// 0 nothing to choose, 1 choose a service point, 2 a chosen point, 3 a chosen
// point that can still be cancelled or changed. The choice stays open while
// the shipment has just been collected (status 1) and time is left.
uint rowStyle(const TRVReceiveWaybillSummaryItemOutputUIData& item, qint64 remainingSeconds);

struct Buttons
{
    bool selectShown = false;
    bool selectEnabled = false;
    bool cancelAndChangeShown = false;
    bool cancelAndChangeEnabled = false;
    bool operator==(const Buttons&) const = default;
};
// Not forwarded: the select button; forwarded: cancel and change. They take
// touches while the shipment is on its way (not delivered or abnormal) and time is left.
Buttons buttons(const TRVReceiveWaybillSummaryItemOutputUIData& item, qint64 remainingSeconds);

// "转寄逾时" when no time is left, else hours, minutes and seconds.
QString remainingTimeText(qint64 remainingSeconds);

} // namespace TRVReciveRules
