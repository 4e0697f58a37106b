#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

namespace TRVWaybillRouteRules {

namespace {
QString routeRulesText(const std::optional<QString>& value) { return value.value_or(QString()); }
} // namespace

QString statusImageName(const std::optional<QString>& status)
{
    if (status && status->isEmpty())
        return QStringLiteral("waybill_status_exception");
    if (status == QStringLiteral("4"))
        return QStringLiteral("delivered");
    return QStringLiteral("delivering");
}

QVariantMap routeCellDictionary(const Steps& steps, int row)
{
    if (row < 0 || row >= steps.size())
        return {};
    const TRVWaybillRouteItemOutputUIData& step = steps.at(steps.size() - 1 - row);
    return {{QStringLiteral("isNew"), row == 0},
            {QStringLiteral("status"), routeRulesText(step.routeMsg())},
            {QStringLiteral("datetime"), routeRulesText(step.scanDateTime())}};
}

QString memoLine(const std::optional<QString>& stored, const QString& addMemo)
{
    const QString memo = routeRulesText(stored);
    return memo.isEmpty() || memo == addMemo ? addMemo : memo;
}

QString shareLine(const TRVWaybillRouteItemOutputUIData& step)
{
    return QStringLiteral("%1 %2 %3")
        .arg(routeRulesText(step.address()), routeRulesText(step.routeMsg()), routeRulesText(step.scanDateTime()));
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
    return !success || routeRulesText(answerNumber).isEmpty() || *answerNumber == ownNumber;
}

bool ratingEnabled(int waybillType, bool loggedIn, const std::optional<QString>& waybillStatus)
{
    if (waybillType != 0)
        return true;
    return loggedIn && waybillStatus == QStringLiteral("4");
}

} // namespace TRVWaybillRouteRules
