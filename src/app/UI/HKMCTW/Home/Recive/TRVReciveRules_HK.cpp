/*
 * Decides from a shipment's codes how its unsigned row looks, without touching a widget. rowStyle
 * picks the bands to open and rowHeight sizes them, while bandViews says what the views inside
 * them do; both read the same codes, so a change to one case usually needs its partner checked.
 * The remaining functions turn times and reservations into texts and tell when the countdown ends
 * the choice. Nothing is stored between calls.
 */
#include "UI/HKMCTW/Home/Recive/TRVReciveRules_HK.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/WaybillHK/TRVReceiveWaybillSummaryItemOutputUIData_HK.h"

#include <QDateTime>

namespace TRVReciveRules_HK {

namespace {

// A missing text and one that is no number both read as 0, so they take the same branches as a
// real "0". Spaces around the number are dropped, and "-1" stays -1, which the reservation cases
// rely on.
int code(const std::optional<QString>& text)
{
    bool ok = false;
    const int value = text.value_or(QString()).trimmed().toInt(&ok);
    return ok ? value : 0;
}

const ViewChange kKeep{};
const ViewChange kShown{false, std::nullopt};
const ViewChange kHidden{true, std::nullopt};

// Says nothing about hiding. Assigned over kHidden it replaces the whole change, so a disabled
// button keeps the visibility it had, while an enabled one is shown by its look.
ViewChange enabledWhen(bool enabled)
{
    return ViewChange{std::nullopt, enabled};
}

} // namespace

bool hasMessageBand(uint style) { return style == 1 || style == 2 || style == 5; }
bool hasServicePointBand(uint style) { return style == 2 || style == 3 || style == 6; }
bool hasFunctionBand(uint style) { return style == 4 || style == 5 || style == 6; }

int rowHeight(uint style, int messageHeight)
{
    if (style > LastStyle)
        return FixedHeight;
    // Style 5 with a message of 40 gives 122 + 40 + 54 = 216; style 6 ignores the message and
    // gives 122 + 45 + 54 = 221.
    return FixedHeight + (hasMessageBand(style) ? messageHeight : 0) +
           (hasServicePointBand(style) ? ServicePointBandHeight : 0) +
           (hasFunctionBand(style) ? FunctionBandHeight : 0);
}

// The notice code is looked at first, then the change, and only then the code that this change
// depends on. Combinations not named fall to style 0, with every band closed.
uint rowStyle(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item)
{
    const int notice = code(item.notifacationType());
    const int change = code(item.operationType());
    const int reservation = code(item.reverveStatus());
    if (notice == 2) {
        if (change == 2)
            return 4;
        if (change == 1)
            return reservation == -1 ? 2 : reservation == 0 || reservation == 1 ? 5 : 0;
        if (change == 0) {
            // The courier code counts only for an unchanged shipment under notice 2; under notice
            // 1 the waybill status takes its place.
            const int courier = code(item.courierType());
            return courier == 1 || courier == 2 ? 5 : 0;
        }
        return 0;
    }
    if (notice == 1) {
        // Reservation 1 opens only the function band here, whereas under notice 2 it opens the
        // message as well.
        if (change == 1)
            return reservation == -1 ? 2 : reservation == 1 ? 4 : reservation == 0 ? 5 : 0;
        if (change == 0) {
            const int status = code(item.waybillStatus());
            return status == 1 || status == 2 ? 5 : 0;
        }
    }
    return 0;
}

BandViews bandViews(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item, qint64 secondsLeft)
{
    const int notice = code(item.notifacationType());
    const int change = code(item.operationType());
    const int reservation = code(item.reverveStatus());
    const bool timeLeft = secondsLeft > 0;
    BandViews v;
    // Notice 0, also the reading of a missing notice, returns the defaults, which leave every view
    // as it was.
    if (notice == 0)
        return v;
    // Every other case sets each band view; start from all hidden and an empty message.
    v.message = Message::Empty;
    v.detail = v.selfPickUp = v.reservation = v.delivery = kHidden;
    v.countdownShown = false;
    v.tip = Tip::Hidden;
    if (notice == 2) {
        if (change == 0) {
            const int courier = code(item.courierType());
            v.countdownShown = true;
            if (courier == 1 || courier == 2) {
                v.message = Message::Content;
                // Both courier codes offer self-pick-up, and code 1 offers delivery booking too.
                // Once the time is up the buttons turn grey instead of being hidden.
                v.selfPickUp = enabledWhen(timeLeft);
                if (courier == 1)
                    v.delivery = enabledWhen(timeLeft);
            }
        } else if (change == 1) {
            if (reservation == 0) {
                v.message = Message::Content;
                v.detail = kShown;
                v.reservation = enabledWhen(timeLeft);
            } else if (reservation == -1) {
                v.message = Message::Content;
                v.detail = kShown;
            } else if (reservation == 1) {
                v.message = Message::Content;
                v.tip = Tip::PickUp;
            } else {
                v.detail = kShown;
            }
        } else if (change == 2) {
            v.message = Message::Content;
            v.tip = Tip::Delivery;
        } else {
            // An unknown change code shows the countdown alone.
            v.countdownShown = true;
        }
        return v;
    }
    if (notice == 1) {
        if (change == 1) {
            if (reservation == 0 || reservation == -1 || reservation == 1)
                v.message = Message::Content;
            v.detail = kShown;
            // Shown is usable: a reused row never offers a grey reservation it cannot take.
            if (reservation == 0)
                v.reservation = enabledWhen(true);
            if (reservation == 1)
                v.tip = Tip::PickUp;
        } else if (change == 0) {
            // For 3 and 4 the button is both hidden and disabled; disabling alone would leave it
            // visible on a reused row. Other codes keep it hidden from the start values.
            const int status = code(item.waybillStatus());
            v.message = Message::Content;
            if (status == 1 || status == 2)
                v.selfPickUp = enabledWhen(true);
            else if (status == 3 || status == 4)
                v.selfPickUp = ViewChange{true, false};
        }
        return v;
    }
    // Any other notice: the bands are emptied, the countdown and tip left as they were.
    v.countdownShown.reset();
    v.tip = Tip::Keep;
    return v;
}

bool countdownDisablesButtons(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item, qint64 secondsLeft)
{
    // Exactly 0 seconds counts as run out, as it does in bandViews. A missing change code reads as
    // 0 and so counts as not changed.
    return code(item.notifacationType()) == 2 && secondsLeft <= 0 && code(item.operationType()) == 0;
}

QString tipText(Tip tip, const TRVReceiveWaybillSummaryItemOutputUIData_HK& item)
{
    if (tip == Tip::PickUp)
        return QStringLiteral("%1:%2").arg(TRVLocalizedString("设置预约取件时间"), item.reserveDateRange().value_or(QString()));
    if (tip == Tip::Delivery)
        return QStringLiteral("%1:%2").arg(TRVLocalizedString("设置预约派件时间"),
                                           item.bookDeliveryDateTime().value_or(QString()));
    // Keep and Hidden both end here, so an empty text alone does not tell them apart.
    return {};
}

QString remainingTimeText(qint64 seconds)
{
    if (seconds <= 0)
        return TRVLocalizedString("转寄逾时");
    const qint64 h = seconds / 3600;
    // Takes the whole hours out of the total minutes: 3725 seconds are 62 minutes, less 60, giving
    // "01:02:05". Two digits are the least width, so 100 hours print as "100:00:00".
    const qint64 m = seconds / 60 - h * 60;
    const qint64 r = seconds % 60;
    return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(r, 2, 10, QLatin1Char('0'));
}

QString millisecondsText(const std::optional<QString>& milliseconds)
{
    bool ok = false;
    const qint64 ms = milliseconds.value_or(QString()).trimmed().toLongLong(&ok);
    // Unlike code(), a text that does not parse is not taken as 0, which would print a date in
    // 1970.
    if (!ok)
        return {};
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace TRVReciveRules_HK
