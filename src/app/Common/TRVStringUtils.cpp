#include "TRVStringUtils.h"

#include <QDateTime>
#include <QRegularExpression>

#include <limits>

// Counted in characters (code points), not UTF-16 units: a character outside
// the basic plane (an emoji, a rare CJK character) is kept or hidden whole,
// never cut into half a surrogate pair.
QString TRVStringUtils::stringLeaveOut(const QString& text, int index, int length)
{
    const QList<uint> characters = text.toUcs4();
    const qint64 size = characters.size();
    // 64-bit sums: a huge index plus a huge length must not wrap round into range.
    if (size == 0 || index <= 0 || length <= 0 || index >= size || qint64(index) + qint64(length) >= size)
        return QString();
    QList<uint> masked = characters;
    for (qsizetype at = index; at < qsizetype(index) + length; ++at)
        masked[at] = uint('*');
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(masked.constData()), masked.size());
}

QString TRVStringUtils::stringLeaveOut(const QString& text)
{
    const int third = static_cast<int>(text.toUcs4().size() / 3);
    return stringLeaveOut(text, third, third + 1);
}

QString TRVStringUtils::nameLeaveOut(const QString& text)
{
    const QString masked = stringLeaveOut(text);
    if (!masked.isEmpty() || text.isEmpty())
        return masked;
    // A character outside the basic plane takes two code units: it is kept whole.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QList<uint> rest = text.mid(first).toUcs4();
    return text.left(first) + QString(rest.size(), QLatin1Char('*'));
}

QString TRVStringUtils::stringLeaveOutTelephoneForCN(const QString& text)
{
    return stringLeaveOut(text, 3, 4);
}

bool TRVStringUtils::findHtmlMark(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1Char('<'));
    const qsizetype close = text.indexOf(QLatin1Char('>'));
    return open >= 0 && close >= 0 && open < close;
}

namespace {

// Han characters and the full-width punctuation written with them.
bool isChinese(char32_t c)
{
    return QChar::script(c) == QChar::Script_Han || (c >= 0x3000 && c <= 0x303f) || (c >= 0xff00 && c <= 0xffef);
}

// A word of a Latin script: letters, with the punctuation written beside them
// ("by", "desk,", "(Mr"); a code such as "E1001" is not one.
bool isLatinWord(QStringView token)
{
    bool letter = false;
    for (const char32_t c : token.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Latin && QChar::isLetter(c))
            letter = true;
        else if (!(c < 0x80 && QChar::isPunct(c)))
            return false;
    }
    return letter;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The character that ends at `end` (exclusive), a surrogate pair read whole.
char32_t characterBefore(const QString& text, qsizetype end)
{
    const QChar last = text.at(end - 1);
    if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(end - 2), last);
    return last.unicode();
}

char32_t characterAt(const QString& text, qsizetype at)
{
    const QChar first = text.at(at);
    if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(at + 1));
    return first.unicode();
}

// The blanks from `runStart` to `runEnd` of `message` lie between two characters.
// An English step that names a Chinese person or place ("Signed by 张三 at the
// front desk") keeps the blank the server wrote between a word and the name;
// any other blank beside Chinese goes.
bool keepsBlankBetween(const QString& message, qsizetype runStart, qsizetype runEnd)
{
    const char32_t before = characterBefore(message, runStart);
    const char32_t after = characterAt(message, runEnd);
    if (!isChinese(before) && !isChinese(after))
        return true;
    qsizetype tokenStart = runStart;
    while (tokenStart > 0 && !message.at(tokenStart - 1).isSpace())
        --tokenStart;
    qsizetype tokenEnd = runEnd;
    while (tokenEnd < message.size() && !message.at(tokenEnd).isSpace())
        ++tokenEnd;
    const QStringView wordBefore = QStringView(message).mid(tokenStart, runStart - tokenStart);
    const QStringView wordAfter = QStringView(message).mid(runEnd, tokenEnd - runEnd);
    return (QChar::script(after) == QChar::Script_Han && isLatinWord(wordBefore)) ||
           (QChar::script(before) == QChar::Script_Han && isLatinWord(wordAfter));
}

} // namespace

// Chinese is written without spaces, and the server's Chinese messages carry
// stray ones ("快件 异常", "地址 不详"); English words need theirs. A run of
// blanks and tabs beside a Chinese character, or at either end, goes, unless it
// stands between a Latin word and a Han character; between two other
// characters it becomes one blank.
QString TRVStringUtils::resetRouterMessage(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString message = text;
    // A ">" before the first "<" ends the removal: what follows keeps its tags.
    while (findHtmlMark(message)) {
        const qsizetype open = message.indexOf(QLatin1Char('<'));
        const qsizetype close = message.indexOf(QLatin1Char('>'));
        message.remove(open, close - open + 1);
    }
    QString cleaned;
    cleaned.reserve(message.size());
    for (qsizetype at = 0; at < message.size();) {
        if (!isBlank(message.at(at))) {
            cleaned += message.at(at++);
            continue;
        }
        const qsizetype runStart = at;
        while (at < message.size() && isBlank(message.at(at)))
            ++at;
        const bool inside = runStart > 0 && at < message.size();
        if (inside && keepsBlankBetween(message, runStart, at))
            cleaned += QLatin1Char(' ');
    }
    return cleaned;
}

bool TRVStringUtils::checkPhoneNumInput(const QString& text)
{
    // Whole-text match with ASCII digits only: a full-width or other script's
    // digit would pass a Unicode \d and reach the server as a number it cannot use.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("1[0-9]{10}")));
    return pattern.match(text).hasMatch();
}

namespace {

// As a C library reads a number: blanks, a sign, then digits up to the first
// other character. None when the digits go past the range; `negative` tells
// which end they went past.
std::optional<qint64> leadingInteger(const QString& text, bool& negative)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    // Eighteen digits cannot go past the range: only a longer number is checked
    // digit by digit (lists read a count from every entry of a long answer).
    const QChar* const chars = text.constData();
    const qsizetype first = i;
    qint64 value = 0;
    for (; i < text.size() && chars[i].unicode() >= u'0' && chars[i].unicode() <= u'9'; ++i) {
        const int digit = chars[i].unicode() - u'0';
        if (i - first >= 18 && value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace

qint64 TRVStringUtils::integerValueOfOther(const QString& text)
{
    bool negative = false;
    const std::optional<qint64> value = leadingInteger(text, negative);
    if (value)
        return *value;
    return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

std::optional<qint64> TRVStringUtils::integerValueWithinRange(const QString& text)
{
    bool negative = false;
    return leadingInteger(text, negative);
}

QString TRVStringUtils::millisecondsText(const QString& milliseconds, const QString& format)
{
    bool ok = false;
    const qint64 ms = milliseconds.trimmed().toLongLong(&ok);
    if (!ok || ms <= 0)
        return QString();
    return QDateTime::fromSecsSinceEpoch(ms / 1000).toString(format);
}
