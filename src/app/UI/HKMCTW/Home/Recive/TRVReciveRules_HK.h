#pragma once

#include <QString>

#include <optional>

class TRVReceiveWaybillSummaryItemOutputUIData_HK;

// How an undelivered row of the Hong Kong received list looks, free of
// widgets: which bands are open (the row style), what each band's views
// show, when the countdown greys the buttons, and the texts of times.
namespace TRVReciveRules_HK {

// The band heights: an open message band has the measured message height,
// the service-point band 45, the function band 54, over a fixed 122.
inline constexpr int FixedHeight = 122;
inline constexpr int ServicePointBandHeight = 45;
inline constexpr int FunctionBandHeight = 54;
inline constexpr uint LastStyle = 6;

bool hasMessageBand(uint style);
bool hasServicePointBand(uint style);
bool hasFunctionBand(uint style);
// 122 plus the open bands; a style above 6 is 122.
int rowHeight(uint style, int messageHeight);

// The style 0, 2, 4 or 5 from the notice, change, reservation and courier
// codes (each the integer of its text; no number is 0).
uint rowStyle(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item);

// What a row's set-up does to one view: leave it, show or hide it, or give
// a button its enabled (shown, red, active) or disabled (grey, inert, shown
// or hidden as it was) look, after any hiding.
struct ViewChange
{
    std::optional<bool> hidden;
    std::optional<bool> enabled;
    bool operator==(const ViewChange&) const = default;
};

enum class Message { Keep, Content, Empty };
enum class Tip { Keep, Hidden, PickUp, Delivery };

struct BandViews
{
    Message message = Message::Keep;
    ViewChange detail;     // the chosen service point's detail
    ViewChange selfPickUp; // "服务点自取"
    ViewChange reservation; // "预约取件"
    ViewChange delivery;   // "预约派件"
    std::optional<bool> countdownShown;
    Tip tip = Tip::Keep;
    bool operator==(const BandViews&) const = default;
};
// The views of a row with `secondsLeft` to choose how to receive it.
BandViews bandViews(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item, qint64 secondsLeft);

// Once the time to choose ran out, a shipment the member was told about
// ("2") and that was not changed yet offers nothing more.
bool countdownDisablesButtons(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item, qint64 secondsLeft);

// The tip: "设置预约取件时间:<range>" or "设置预约派件时间:<time>"; empty for none.
QString tipText(Tip tip, const TRVReceiveWaybillSummaryItemOutputUIData_HK& item);

// Hours, minutes and seconds "02:00:05"; "转寄逾时" when none is left.
QString remainingTimeText(qint64 seconds);

// A time the server writes in milliseconds since 1970, as "yyyy-MM-dd HH:mm:ss"
// of the device's clock; empty for a text that is no number.
QString millisecondsText(const std::optional<QString>& milliseconds);

} // namespace TRVReciveRules_HK
