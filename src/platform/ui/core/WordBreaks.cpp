#include "core/WordBreaks.h"

#include "core/TextMeasure.h"

#include "FirstReading.h"
#include "location/Gazetteer.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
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

bool isBracket(QChar c)
{
    switch (c.unicode()) {
    case u'（': case u'）': case u'(': case u')': case u'【': case u'】': case u'［': case u'］': case u'[':
    case u']': case u'《': case u'》': case u'〈': case u'〉': case u'「': case u'」': case u'『': case u'』':
        return true;
    default:
        return false;
    }
}

// The names of Chinese characters, by their first character, longest first.
using Words = QHash<QChar, QStringList>;

// A name of more Chinese characters than this is a body's (an administration,
// a national park's branch, a development zone), run together from the places
// it is named after and the words for its kinds; a place's own name is
// shorter (the longest, "黔西南布依族苗族自治州", has 11).
constexpr qsizetype kLongestPlaceName = 12;

void addName(QSet<QString>& words, const QString& name)
{
    // Each part of a bracketed name is a name of its own: a line may end at the bracket.
    qsizetype start = 0;
    const auto keep = [&words, &name, &start](qsizetype end) {
        const QStringView part = QStringView(name).sliced(start, end - start);
        // A name of one part is kept as it was read, not copied.
        if (part.size() >= 2 && std::all_of(part.cbegin(), part.cend(), isHan))
            words.insert(part.size() == name.size() ? name : part.toString());
        start = end + 1;
    };
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (isBracket(name[at]) || name[at].isSpace())
            keep(at);
    }
    keep(name.size());
}

struct KnownWords
{
    Words names;
    // The places' names without their last character, the kind a name ends
    // with ("海南省": 海南, "黎母山镇": 黎母山): a body's name holds them so.
    Words stems;
};

Words byFirstCharacter(const QSet<QString>& names)
{
    Words byFirst;
    byFirst.reserve(names.size() / 4);
    for (const QString& name : names)
        byFirst[name.front()].append(name);
    for (QStringList& list : byFirst)
        std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return byFirst;
}

KnownWords readKnownWords()
{
    // A place no source places is still a name on the screens (the pickers offer it).
    const QStringList placeNames = platform::Gazetteer::bundledPlaceNames();
    QSet<QString> names;
    names.reserve(placeNames.size());
    for (const QString& name : placeNames)
        addName(names, name);
    QSet<QString> stems;
    stems.reserve(names.size());
    for (const QString& name : std::as_const(names)) {
        if (name.size() > 2 && name.size() <= kLongestPlaceName)
            stems.insert(name.chopped(1));
    }
    return KnownWords{byFirstCharacter(names), byFirstCharacter(stems)};
}

// Read once per process, on first need: a screen that wraps no Chinese never
// reads them. Whoever needs them first reads them (the names alone take a few
// milliseconds), and no thread waits for another's reading.
platform::FirstReading<KnownWords> g_knownWords;

const KnownWords& knownWords()
{
    return g_knownWords.get(readKnownWords);
}

// The longest of `words` standing at `at` in `text` and no longer than `most`: its length, or 0.
qsizetype longestAt(const Words& words, QStringView text, qsizetype at, qsizetype most)
{
    const auto candidates = words.constFind(text.at(at));
    if (candidates == words.constEnd())
        return 0;
    for (const QString& word : *candidates) {
        if (word.size() <= most && text.mid(at, word.size()) == word)
            return word.size();
    }
    return 0;
}

} // namespace

void prepareWordBreaks()
{
    knownWords();
}

namespace {

// A body's name parts between the places' names it holds, which a line may
// end before and after: 海南 / 热带雨林国家公园管理局 / 黎母山 / 分局.
void partBody(QStringView body, QList<bool>& joined, qsizetype from)
{
    const Words& stems = knownWords().stems;
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype length = longestAt(stems, body, at, body.size() - 2);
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
    const Words& words = knownWords().names;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype length = longestAt(words, text, at, text.size() - at);
        for (qsizetype i = at + 1; i < at + length; ++i)
            joined[i] = true;
        if (length > kLongestPlaceName) {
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
