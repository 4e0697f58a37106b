/*
 * Joins the non-blank parts from left to right, choosing each separator from the text so far and
 * the next part.
 */
#include "Common/TRVPlaceText.h"

namespace {

bool isLatinLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

} // namespace

QString TRVPlaceText(const QStringList& parts, TRVWritingStyle style)
{
    QString joined;
    for (const QString& raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        // No separator precedes the first part: "", "Zhejiang", "杭州市" in Chinese style gives
        // "Zhejiang 杭州市".
        if (!joined.isEmpty() && style == TRVWritingStyle::English)
            joined += QStringLiteral(", ");
        else if (!joined.isEmpty() && (isLatinLetter(joined.back()) || isLatinLetter(part.front())))
            joined += QLatin1Char(' ');
        joined += part;
    }
    return joined;
}
