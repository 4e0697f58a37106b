/*
 * Joins caption and value with a colon, spaced only for the English style.
 */
#include "Common/TRVCaptionText.h"

QString TRVCaptionText(const QString& caption, const QString& value, TRVWritingStyle style)
{
    const QString colon = style == TRVWritingStyle::English ? QStringLiteral(": ") : QStringLiteral(":");
    return caption + colon + value;
}
