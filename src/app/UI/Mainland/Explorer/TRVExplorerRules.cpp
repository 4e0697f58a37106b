/*
 * Turns a check-in status into the texts shown for it, without touching widgets. Both functions
 * choose by whether today's check-in is done and put the matching points into a pattern.
 */
#include "UI/Mainland/Explorer/TRVExplorerRules.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"

namespace TRVExplorerRules {

namespace {
// A score of 10 turns "明日签到送%@分" into "明日签到送10分". A missing score leaves the place empty.
QString filled(const char* format, const std::optional<QString>& value)
{
    // The filled text is what the region table is asked for.
    return TRVDataController::localizedText(
        QString::fromUtf8(format).replace(QStringLiteral("%@"), value.value_or(QString())));
}
} // namespace

QString checkInTileText(const TRVCheckInStatusOutputUIData& status)
{
    if (!status.isSuccess())
        return QString();
    return status.checkInStatus() ? filled("明日签到送%@分", status.tomorrowCheckInScore())
                                  : filled("今日签到送%@分", status.todayCheckInScore());
}

// Does not test isSuccess, so callers must handle a failed answer first.
QString signInButtonText(const TRVCheckInStatusOutputUIData& status)
{
    return status.checkInStatus() ? filled("今日已签到\n明日签到可领%@积分", status.tomorrowCheckInScore())
                                  : TRVLocalizedString("我要签到");
}

} // namespace TRVExplorerRules
