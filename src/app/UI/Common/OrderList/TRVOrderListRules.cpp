/*
 * Turns a segment and an order's status code into what a row shows: the cell kind with its height,
 * the look of the status and whether the remind button appears. Each answer depends on the
 * arguments alone and no state is kept, so the list controller can ask again for every row it
 * draws. The two status tables build their looks through one helper, and the remind rule rests on
 * the two time readers.
 */
#include "UI/Common/OrderList/TRVOrderListRules.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"

namespace TRVOrderListRules {

// The controller compares this number with a page request's kind to find the list behind it, so
// the two segments must keep different values.
int orderTypeOf(int segment) { return segment == UnfinishedSegment ? 2 : 1; }

CellKind cellKind(int segment, int statusEnum)
{
    if (segment != UnfinishedSegment)
        return CellKind::History;
    // Status 7 in the unfinished segment takes the history cell, 115 high instead of 155; a code
    // not listed here falls to the base cell.
    switch (statusEnum) {
    case 4:
    case 6:
    case 7:
    case 8:
        return CellKind::History;
    default:
        return CellKind::Base;
    }
}

int rowHeight(CellKind kind) { return kind == CellKind::History ? 115 : 155; }

QString segmentTitle(int segment, int count)
{
    QString title;
    if (segment == UnfinishedSegment)
        title = TRVLocalizedString("未完成订单");
    else if (segment == HistorySegment)
        title = TRVLocalizedString("历史订单");
    // A count of 3 gives "未完成订单(3)", a count of 0 the bare title.
    return count < 1 ? title : QStringLiteral("%1(%2)").arg(title).arg(count);
}

namespace {

const QColor kStatusReceived(102, 153, 0);
// The waiting status's amber, a shade deeper for a text: the design's RGB
// (255, 204, 0) is a picture's yellow, and as letters on the white row it was
// paler than the platform's own hint.
const QColor kStatusWaiting(224, 159, 0);
const QColor kStatusClosed(190, 190, 190);

StatusLook orderStatusLook(const QString& text, const QColor& colour, const char* picture,
                std::optional<QString> tip = std::nullopt)
{
    StatusLook status;
    status.text = text;
    status.colour = colour;
    status.picture = QString::fromLatin1(picture);
    status.tip = std::move(tip);
    return status;
}

} // namespace

StatusLook baseStatus(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 3:
        return orderStatusLook(TRVLocalizedString("已下单"), TRVColors::kRed, "order_status_order",
                               TRVLocalizedString("订单已受理，等待收件"));
    case 4:
    case 6:
        return orderStatusLook(TRVLocalizedString("已收件"), kStatusReceived, "order_status_received");
    case 5:
        return orderStatusLook(TRVLocalizedString("已预约"), kStatusWaiting, "order_status_waitting", TRVLocalizedString("订单已受理，等待收件"));
    case 7:
        return orderStatusLook(TRVLocalizedString("已取消"), kStatusClosed, "order_status_cancel");
    case 8:
        return orderStatusLook(TRVLocalizedString("已签收"), kStatusClosed, "order_status_signed");
    default:
        return {};
    }
}

// Parts from baseStatus at two codes: 3 is amber and waiting here but red and placed there, 5 is
// placed here but booked there. No look from this table carries a tip.
StatusLook historyStatus(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 5:
        return orderStatusLook(TRVLocalizedString("已下单"), TRVColors::kRed, "order_status_order");
    case 3:
        return orderStatusLook(TRVLocalizedString("等待收件"), kStatusWaiting, "order_status_waitting");
    case 4:
    case 6:
        return orderStatusLook(TRVLocalizedString("已收件"), kStatusReceived, "order_status_received");
    case 7:
        return orderStatusLook(TRVLocalizedString("已取消"), kStatusClosed, "order_status_cancel");
    case 8:
        return orderStatusLook(TRVLocalizedString("已签收"), kStatusClosed, "order_status_signed");
    default:
        return {};
    }
}

std::optional<QDateTime> orderTimeOf(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!time.isValid())
        return std::nullopt;
    time.setTimeSpec(Qt::LocalTime);
    return time;
}

std::optional<qint64> updateMillisecondsOf(const QString& text)
{
    bool ok = false;
    // Empty text, a fraction or a number beyond 64 bits leaves ok false and gives none, so it is
    // not mistaken for time 0.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool showsRemind(int statusEnum, const QString& orderTime, const QString& updatetime, bool regionAllows)
{
    if ((statusEnum != 2 && statusEnum != 3) || !regionAllows)
        return false;
    const auto ordered = orderTimeOf(orderTime);
    const auto updated = updateMillisecondsOf(updatetime);
    if (!ordered || !updated)
        return false;
    // Whole hours, the fraction dropped.
    const qint64 hours = (*updated - ordered->toMSecsSinceEpoch()) / (3600 * 1000);
    // A gap of 3,599,999 ms divides to 0 and hides the button; 3,600,000 gives 1 and shows it. An
    // update time before the order time gives 0 or less and hides it too.
    return hours >= 1;
}

} // namespace TRVOrderListRules
