/*
 * Holds the decisions of the route pages as functions of their arguments alone, with no state
 * between calls, so a page can ask them in whatever order it needs.
 */
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"
#include "Common/TRVOptionalText.h"

namespace TRVWaybillRouteRules {

namespace {
using TRVOptionalText::text;
} // namespace

bool isStatusException(const std::optional<QString>& status)
{
    // A missing status is not an exception: only one that is present and empty counts.
    return status && status->isEmpty();
}

QString statusImageName(const std::optional<QString>& status)
{
    if (isStatusException(status))
        return QStringLiteral("waybill_status_exception");
    if (status == QStringLiteral("4"))
        return QStringLiteral("delivered");
    return QStringLiteral("delivering");
}

QVariantMap routeCellDictionary(const Steps& steps, int row)
{
    if (row < 0 || row >= steps.size())
        return {};
    // Of three steps, row 0 shows index 2, the latest, and row 2 shows index 0.
    const TRVWaybillRouteItemOutputUIData& step = steps.at(steps.size() - 1 - row);
    return {{QStringLiteral("isNew"), row == 0},
            {QStringLiteral("status"), text(step.routeMsg())},
            {QStringLiteral("datetime"), text(step.scanDateTime())}};
}

QString memoLine(const std::optional<QString>& stored, const QString& addMemo)
{
    const QString memo = text(stored);
    return memo.isEmpty() || memo == addMemo ? addMemo : memo;
}

QString shareLine(const TRVWaybillRouteItemOutputUIData& step)
{
    // One arg call with all three values fills the markers in a single pass, so a "%1" inside a
    // message stays as it is.
    return QStringLiteral("%1 %2 %3")
        .arg(text(step.address()), text(step.routeMsg()), text(step.scanDateTime()));
}

QString shareText(const QString& numberCaption, const QString& waybillID, const QString& body)
{
    return QStringLiteral("%1:%2\n%3").arg(numberCaption, waybillID, body);
}

bool isOwnAnswer(bool heldTicket, bool success, const std::optional<QString>& answerNumber,
                 const QString& ownNumber)
{
    if (!heldTicket)
        return false;
    // A failure needs no number to be the page's own. The emptiness test must stay ahead of the
    // dereference, which needs a number to be present.
    return !success || text(answerNumber).isEmpty() || *answerNumber == ownNumber;
}

bool ratingEnabled(int waybillType, bool loggedIn, const std::optional<QString>& waybillStatus)
{
    if (waybillType != 0)
        return true;
    return loggedIn && waybillStatus == QStringLiteral("4");
}

} // namespace TRVWaybillRouteRules
