/*
 * Decides on field edits by working out the text that would result and measuring it, without
 * touching a field. The two checks share edited for this, so a replaced selection is not counted
 * against the limit.
 */
#include "UI/Common/WaybillQuery/TRVWaybillInputRules.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool allAsciiDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace

QString TRVWaybillInputRules::edited(const QString& text, int location, int length, const QString& replacement)
{
    // A range outside the text (a stale edit) is clamped rather than trusted.
    const int from = qBound(0, location, int(text.size()));
    // Bounded by what is left after from: in "12345", location 3 and length 9 replace the last 2
    // characters.
    const int count = qBound(0, length, int(text.size()) - from);
    QString result = text;
    result.replace(from, count, replacement);
    return result;
}

bool TRVWaybillInputRules::acceptsDigitEdit(const QString& text, int location, int length,
                                            const QString& replacement, int maxLength)
{
    // Accepted before any measuring, so a text already over the limit can still be shortened.
    if (replacement.isEmpty())
        return true;
    if (!allAsciiDigits(replacement))
        return false;
    return edited(text, location, length, replacement).size() <= maxLength;
}

bool TRVWaybillInputRules::acceptsMemoEdit(const QString& text, int location, int length, const QString& replacement)
{
    if (replacement.isEmpty())
        return true;
    return edited(text, location, length, replacement).size() <= MemoLength;
}

QString TRVWaybillInputRules::appendSpokenDigits(const QString& field, const QString& spoken)
{
    QString digits;
    for (const QChar c : spoken) {
        if (isAsciiDigit(c))
            digits += c;
    }
    if (digits.isEmpty())
        return field;
    const QString joined = field + digits;
    // The surplus falls off the end: "1234567890" with "1 2 3 4" spoken becomes "123456789012".
    return joined.left(WaybillLength);
}
