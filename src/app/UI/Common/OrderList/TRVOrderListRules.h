#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>

// What the regional order lists show and allow, free of widgets: which cell
// an order takes, its height, the segment titles, the two status tables and
// when an order may be hastened.
namespace TRVOrderListRules {

enum Segment { UnfinishedSegment = 0, HistorySegment = 1 };
// The list kind a segment asks for (the order type of the request).
int orderTypeOf(int segment);

enum class CellKind { Base, History };
// The history cell for every order of the history segment and for the
// unfinished orders that take no action (status 4, 6, 7, 8).
CellKind cellKind(int segment, int statusEnum);
int rowHeight(CellKind kind);

// "未完成订单" or "历史订单", with the count in brackets from 1 order on.
QString segmentTitle(int segment, int count);

// What a status code changes on a cell; a part left none stays as it was.
// The picture is cleared (empty) for a code outside the table.
struct StatusLook
{
    std::optional<QString> text;
    std::optional<QColor> colour;
    std::optional<QString> tip;
    QString picture;
};
StatusLook baseStatus(int code);
StatusLook historyStatus(int code);

// The order time as the list gives it ("2026-12-10 15:20:00"), in the device's zone.
std::optional<QDateTime> orderTimeOf(const QString& text);
// The update time: milliseconds since 1970 as a decimal text, read whole.
std::optional<qint64> updateMillisecondsOf(const QString& text);
// The remind button of an unfinished order: only for status 2 and 3, when the
// region allows it, and only once at least one whole hour lies between the
// order time and the update time.
bool showsRemind(int statusEnum, const QString& orderTime, const QString& updatetime, bool regionAllows);

} // namespace TRVOrderListRules
