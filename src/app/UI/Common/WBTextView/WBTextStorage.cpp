/*
 * Cuts text into plain runs and known emoticon keys with one shared expression; both length counts
 * walk that same cut, so they differ only in what a picture counts for.
 */
#include "UI/Common/WBTextView/WBTextStorage.h"

#include <QRegularExpression>

const QRegularExpression& WBTextStorage::pattern()
{
    static const QRegularExpression expression(QStringLiteral("\\[[a-zA-Z0-9\\x{4e00}-\\x{9fa5}]+\\]"));
    return expression;
}

bool WBTextStorage::isEmoji(const QString& text)
{
    return !text.isEmpty() && pattern().match(text).hasMatch();
}

QList<WBTextStorage::Segment> WBTextStorage::segments(const QString& plain) const
{
    QList<Segment> parts;
    qsizetype from = 0;
    auto it = pattern().globalMatch(plain);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // from stays put here, so an unknown name joins the plain run that the next known key, or
        // the end of the text, closes.
        if (!m_keys.contains(match.captured()))
            continue;
        if (match.capturedStart() > from)
            parts.append({plain.mid(from, match.capturedStart() - from), false});
        parts.append({match.captured(), true});
        from = match.capturedEnd();
    }
    if (from < plain.size())
        parts.append({plain.mid(from), false});
    return parts;
}

int WBTextStorage::displayTextLength(const QString& plain) const
{
    int length = 0;
    for (const Segment& part : segments(plain))
        length += part.emoticon ? 1 : int(part.text.size());
    return length;
}

// With "[微笑]" a known key, "ab[微笑]c" gives 2 + 2 + 1 = 5 here and 4 from displayTextLength.
int WBTextStorage::getDisplayTextLength(const QString& plain) const
{
    int length = 0;
    for (const Segment& part : segments(plain))
        length += part.emoticon ? 2 : int(part.text.size());
    return length;
}
