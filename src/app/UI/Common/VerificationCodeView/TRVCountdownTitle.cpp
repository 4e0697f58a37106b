/*
 * Fills the two placeholders of the localised text: for 9, "%@" gives "0" and "%d" gives "9"; for
 * 10, "%@" gives nothing.
 */
#include "UI/Common/VerificationCodeView/TRVCountdownTitle.h"

#include "Common/TRVLocalizedString.h"

QString TRVCountdownTitle(int second)
{
    return TRVLocalizedString("%@%d秒后重发")
        .replace(QLatin1String("%@"), second < 10 ? QStringLiteral("0") : QString())
        .replace(QLatin1String("%d"), QString::number(second));
}
