#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteItemOutputUIData.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What every waybill route page decides without a widget: the picture of a
// status, the rows newest first, the memo line, the text shared, which
// answer is the page's own and when the courier can be rated.
namespace TRVWaybillRouteRules {

// The most lines a route step wraps onto on a route page's list of steps and
// its header: the longest a route names (between the gazetteer's two longest
// cities, in English) takes five there. A longer text is no step but a
// misshapen reply; it ends in an ellipsis instead of growing the page without
// end. The received and sent lists' rows show their latest step whole (a
// courier's telephone at its end), measured as TRVGrowingText measures a row's text.
inline constexpr int RouteStepMaxLines = 6;

using Steps = QList<TRVWaybillRouteItemOutputUIData>;

// A waybill's state as its picture shows it, on the route pages and in the
// received lists: "4" delivered; an empty status, by which the server says it
// knows no state, an exception; anything else, a missing status too, on the way.
QString statusImageName(const std::optional<QString>& status);
// The exception of `statusImageName`: a list row then reads "运单状态异常" with no time.
bool isStatusException(const std::optional<QString>& status);

// The dictionary a route cell shows on `row`: the steps come oldest first,
// the rows newest first, and only row 0 is the new one. Empty past the end.
QVariantMap routeCellDictionary(const Steps& steps, int row);

// The memo line: the stored memo, or `addMemo` (the looked-up "添加备注")
// when none is stored, it is empty or it is that very text.
QString memoLine(const std::optional<QString>& stored, const QString& addMemo);

// One step as shared: its place, message and time, separated by blanks.
QString shareLine(const TRVWaybillRouteItemOutputUIData& step);
// "<运单号>:<number>\n<body>", `numberCaption` being the looked-up "运单号".
QString shareText(const QString& numberCaption, const QString& waybillID, const QString& body);

// A route answer is a page's own when it answers the page's own request and,
// on success, names the page's number (or none).
bool isOwnAnswer(bool heldTicket, bool success, const std::optional<QString>& answerNumber,
                 const QString& ownNumber);

// The courier can be rated for a waybill the member sent (type other than 0)
// after any successful answer; for a received one only once delivered, and
// only by a member logged in.
bool ratingEnabled(int waybillType, bool loggedIn, const std::optional<QString>& waybillStatus);

} // namespace TRVWaybillRouteRules
