#include "core/WordBreaks.h"

#include "core/TextMeasure.h"

#include "location/PlaceTables.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QThread>
#include <QStringList>

#include <algorithm>

namespace ui {

namespace {

constexpr QChar kWordJoiner(0x2060);
constexpr QChar kZeroWidthSpace(0x200B);

bool isHan(QChar c) { return c.script() == QChar::Script_Han; }

// The words a line keeps whole, and the places' names without their kinds:
// tables the build derives from the gazetteer, looked up where they lie.
const platform::SortedTexts& words() { return platform::bundledPlaceTable(platform::PlaceTable::Words); }
const platform::SortedTexts& stems() { return platform::bundledPlaceTable(platform::PlaceTable::WordStems); }

// The longest of `table` standing at `at` in `text` and no longer than `most`: its length, or 0.
qsizetype longestAt(const platform::SortedTexts& table, QStringView text, qsizetype at, qsizetype most)
{
    return table.longestPrefixOf(text.sliced(at), most);
}

// A body's name parts between the places' names it holds, which a line may
// end before and after: 海南 / 热带雨林国家公园管理局 / 黎母山 / 分局.
void partBody(QStringView body, QList<bool>& joined, qsizetype from)
{
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype length = longestAt(stems(), body, at, body.size() - 2);
        if (length == 0) {
            ++at;
            continue;
        }
        joined[from + at] = false;
        if (at + length < body.size())
            joined[from + at + length] = false;
        at += length;
    }
}

// For each character of `text`, whether it is joined to the one before it in
// one word: the longest known name standing at each place, read from the left.
QList<bool> findJoins(const QString& text)
{
    QList<bool> joined(text.size(), false);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype length = longestAt(words(), text, at, text.size() - at);
        for (qsizetype i = at + 1; i < at + length; ++i)
            joined[i] = true;
        if (length > platform::kLongestPlaceName) {
            partBody(QStringView(text).mid(at, length), joined, at);
            // No name standing inside the body joins what its parts left apart.
            at += length - 1;
        }
    }
    return joined;
}

// The joins of a text, found once per text on the main thread, where the
// screens lay their texts out again at every paint and look.
QList<bool> joinedToPrevious(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), isHan))
        return QList<bool>(text.size(), false);
    if (!qApp || QThread::currentThread() != qApp->thread())
        return findJoins(text);
    static QHash<QString, QList<bool>> kept;
    if (const auto known = kept.constFind(text); known != kept.constEnd())
        return *known;
    if (kept.size() >= 4096)
        kept.clear();
    return *kept.insert(text, findJoins(text));
}

bool inLatinWord(QChar c)
{
    if (!c.isLetterOrNumber())
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return false;
    default:
        return true;
    }
}

// Whether the blank-free run of `text` around `at` is an e-mail address or a
// web address.
bool inAddress(const QString& text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    qsizetype end = at;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    const QStringView run = QStringView(text).mid(start, end - start);
    return run.contains(QLatin1Char('@')) || run.contains(QLatin1String("://"));
}

} // namespace

bool endsLineInAddress(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    static const QString marks = QStringLiteral("@./");
    return marks.contains(text.at(at - 1)) && text.at(at).isLetterOrNumber() && inAddress(text, at);
}

bool breaksInsideWord(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    if (inLatinWord(text.at(at - 1)) && inLatinWord(text.at(at)))
        return true;
    return isHan(text.at(at - 1)) && isHan(text.at(at)) && joinedToPrevious(text).at(at);
}

namespace {

// `text` with a word joiner (U+2060) between the characters of every Chinese
// word it holds: a text layout ends no line there where a line holds the
// word; and a zero-width space where an address may end a line. `origins` gets, for each character of the result, the index in `text`
// of the character it stands for (a joiner: the one after it).
QString withWordsJoined(const QString& text, QList<qsizetype>* origins)
{
    const QList<bool> joined = joinedToPrevious(text);
    const bool addresses = text.contains(QLatin1Char('@')) || text.contains(QLatin1String("://"));
    QString result;
    result.reserve(text.size() * 2);
    origins->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (joined.at(i)) {
            result += kWordJoiner;
            origins->append(i);
        } else if (addresses && endsLineInAddress(text, i)) {
            result += kZeroWidthSpace;
            origins->append(i);
        }
        result += text.at(i);
        origins->append(i);
    }
    return result;
}

} // namespace

QList<LineSpan> wrapParagraph(const QString& paragraph, const QFont& font, qreal width, bool anywhere)
{
    QList<qsizetype> origins;
    const QString joined = anywhere ? paragraph : withWordsJoined(paragraph, &origins);
    // Where a place of the joined text stands in the paragraph.
    const auto original = [&origins, &paragraph](qsizetype at) {
        if (origins.isEmpty())
            return at;
        return at < origins.size() ? origins.at(at) : paragraph.size();
    };
    QList<LineSpan> lines;
    QTextLayout layout(joined, font);
    QTextOption option;
    option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype start = original(line.textStart());
        lines.append({start, original(line.textStart() + line.textLength()) - start});
    }
    layout.endLayout();
    return lines;
}

qreal widestWordAdvance(const QString& text, const QFont& font)
{
    qreal widest = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = 1; at <= text.size(); ++at) {
        if (at < text.size()) {
            finder.setPosition(at);
            if (!(finder.isAtBoundary() || endsLineInAddress(text, at)) || breaksInsideWord(text, at))
                continue;
        }
        widest = qMax(widest, textAdvance(text.mid(start, at - start).trimmed(), font));
        start = at;
    }
    return widest;
}

bool wrapsWhole(const QString& text, const QFont& font, qreal width, int lines)
{
    int count = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A paragraph within the width is one line: no layout, no word looked up.
        if (textAdvance(paragraph, font) <= width) {
            ++count;
            continue;
        }
        const QList<LineSpan> spans = wrapParagraph(paragraph, font, width);
        for (qsizetype i = 1; i < spans.size(); ++i) {
            if (breaksInsideWord(paragraph, spans.at(i).start))
                return false;
        }
        count += qMax<qsizetype>(1, spans.size());
    }
    return lines <= 0 || count <= lines;
}

} // namespace ui
