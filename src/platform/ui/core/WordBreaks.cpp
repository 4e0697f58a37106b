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

namespace {

// What a line of a window may look at beyond its end: the characters whose
// line-breaking class decides whether a line may end before them, which the
// rules read a few at a time. A line ending this near its window's end may
// have been laid out against the cut, not against the text beyond it.
constexpr qsizetype kWindowLookahead = 16;

// Whether the text's line breaker and shaper take `c` the same whatever
// stands beside it beyond a pair of characters: not so a script that joins its
// letters (Arabic), one whose words a dictionary finds in the whole run (Thai),
// a mark, a joiner or a character beyond the first plane (flags pair up).
bool readAlone(QChar c)
{
    if (c.isSurrogate())
        return false;
    switch (c.script()) {
    case QChar::Script_Common:
        return c.category() != QChar::Other_Format;
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// Where a window may start or be cut in a text: between two characters each
// read alone, before a letter or a digit, in a run of characters of no script
// of their own (digits, punctuation, spaces) whose nearest neighbours of a
// script on either side are read alone. The line breaker reads the marks after a line's start
// by what stands before them (a line ends after "," at a line's start, never
// after "2,"), and a run of no script takes the script beside it (Thai's
// dictionary reads "100%!?" before Thai as Thai).
class WindowCuts
{
public:
    explicit WindowCuts(const QString& text) : m_text(text), m_sideReadAlone(text.size() + 1, 0)
    {
        bool alone = true;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            m_sideReadAlone[i] = alone ? kBefore : 0;
            if (i < text.size() && text.at(i).script() != QChar::Script_Common)
                alone = readAlone(text.at(i));
        }
        alone = true;
        for (qsizetype i = text.size(); i >= 0; --i) {
            if (i < text.size() && text.at(i).script() != QChar::Script_Common)
                alone = readAlone(text.at(i));
            if (alone)
                m_sideReadAlone[i] |= kAfter;
        }
    }

    bool at(qsizetype at) const
    {
        return at > 0 && at < m_text.size() && m_sideReadAlone.at(at) == (kBefore | kAfter) &&
               readAlone(m_text.at(at - 1)) && readAlone(m_text.at(at)) && m_text.at(at).isLetterOrNumber();
    }

private:
    static constexpr char kBefore = 1;
    static constexpr char kAfter = 2;
    const QString& m_text;
    // For each place, whether the nearest character of a script before it, and
    // the nearest at or after it, is read alone (or there is none).
    QByteArray m_sideReadAlone;
};

// The lines of `text` from `from` to `to`, laid out within `width` in
// `direction`, as places in `text`. A line starts at `from`: past the
// paragraph's start, after a word joiner, as the text's own line breaker
// judges the characters after a line's start by those before it (it ends a
// line inside "2,345.67" at the start of a text, never after "1" or a joiner).
QList<LineSpan> layOut(QStringView text, qsizetype from, qsizetype to, const QFont& font, qreal width,
                       QTextOption::WrapMode wrap, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto)
{
    const qsizetype lead = from > 0 ? 1 : 0;
    QString window;
    window.reserve(lead + to - from);
    if (lead)
        window += kWordJoiner;
    window += text.sliced(from, to - from);
    QList<LineSpan> lines;
    QTextLayout layout(window, font);
    QTextOption option;
    option.setWrapMode(wrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The joiner alone, where what follows it is wider than the line: the
        // text's line starts after it, as empty as the paragraph's own.
        if (line.textStart() + line.textLength() <= lead)
            continue;
        const qsizetype start = std::max<qsizetype>(line.textStart() - lead, 0);
        lines.append({from + start, line.textStart() + line.textLength() - lead - start});
    }
    layout.endLayout();
    return lines;
}

// The lines of `text`, laid out `window` characters at a time. A text layout
// ends each line at the place a line may end that follows the last that
// fits, and it looks for that place to the end of the text: a run of 100,000
// characters in which no line may end costs the whole run for each of its
// thousands of lines. A window's lines are the text's own up to a little
// before its end, and before a run of characters not read alone that reaches
// there, where what the cut hid could have mattered. The next window starts
// at the end of the last line kept that ends between two characters read
// alone; a window with none is laid out again twice as wide.
QList<LineSpan> layOutInWindows(const QString& text, const QFont& font, qreal width, QTextOption::WrapMode wrap,
                                qsizetype window)
{
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const WindowCuts cuts(text);
    QList<LineSpan> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype to = std::min(text.size(), from + window);
        const QList<LineSpan> laid = layOut(text, from, to, font, width, wrap, direction);
        if (to == text.size()) {
            lines.append(laid);
            break;
        }
        // A run of characters not read alone that the window's end cuts holds no
        // place to part at: the lines kept end before it.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < laid.size() && laid[i].start + laid[i].length <= to - kWindowLookahead; ++i) {
            if (cuts.at(laid[i].start + laid[i].length))
                kept = i + 1;
        }
        if (kept == 0) {
            // No line to part the text after: a wider window holds one.
            window *= 2;
            continue;
        }
        lines.append(laid.first(kept));
        from = lines.last().start + lines.last().length;
    }
    return lines;
}

} // namespace

namespace detail {

QList<LineSpan> wrapParagraph(const QString& paragraph, const QFont& font, qreal width, bool anywhere,
                              qsizetype window)
{
    QList<qsizetype> origins;
    const QString joined = anywhere ? paragraph : withWordsJoined(paragraph, &origins);
    // Where a place of the joined text stands in the paragraph.
    const auto original = [&origins, &paragraph](qsizetype at) {
        if (origins.isEmpty())
            return at;
        return at < origins.size() ? origins.at(at) : paragraph.size();
    };
    const QTextOption::WrapMode wrap =
        anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    QList<LineSpan> lines = joined.size() > 2 * window ? layOutInWindows(joined, font, width, wrap, window)
                                                      : layOut(joined, 0, joined.size(), font, width, wrap);
    for (LineSpan& line : lines) {
        const qsizetype start = original(line.start);
        line = {start, original(line.start + line.length) - start};
    }
    return lines;
}

} // namespace detail

QList<LineSpan> wrapParagraph(const QString& paragraph, const QFont& font, qreal width, bool anywhere)
{
    return detail::wrapParagraph(paragraph, font, width, anywhere, kWrapWindow);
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
