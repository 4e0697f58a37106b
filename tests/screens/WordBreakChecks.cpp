#include "WordBreakChecks.h"

#include "TextFitTestSupport.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <QTextBoundaryFinder>

#include <QWidget>
#include <QtMath>

namespace {

// The run of `text` around `at` in which no line may end: between the line
// breaking rules' opportunities, which are not inside a word.
QString unbrokenRunAt(const QString& whole, qsizetype place)
{
    // Read within a stretch around the place that holds any word of a real
    // reply whole: a run that reaches past it is a misshapen reply's (a
    // 100,000-digit number), longer than kLongestWord either way.
    constexpr qsizetype reach = kLongestWord + 1;
    const qsizetype from = qMax<qsizetype>(0, place - reach);
    const QString text = whole.mid(from, 2 * reach);
    const qsizetype at = place - from;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    const auto opportunity = [&](qsizetype p) {
        finder.setPosition(p);
        return (finder.isAtBoundary() || ui::endsLineInAddress(text, p)) && !ui::breaksInsideWord(text, p);
    };
    qsizetype start = at;
    while (start > 0 && !opportunity(start))
        --start;
    qsizetype end = at;
    while (end < text.size() && !opportunity(end))
        ++end;
    return text.mid(start, end - start).trimmed();
}

// A line shown of a text that ends inside a word: the line, the next and the
// word they part.
struct WordParted
{
    QString line;
    QString next;
    QString word;
};

// Where `lines` shown of `text` end inside a word, in order.
QList<WordParted> wordsParted(const QStringList& lines, const QString& text)
{
    QList<WordParted> parted;
    // A misshapen reply (a 100,000-digit number) is not judged: the screens need
    // only survive it, and reading each of its thousands of lines would take minutes.
    if (holdsMisshapenWord(text))
        return parted;
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString& next = lines.at(i + 1);
        if (line.isEmpty() || next.isEmpty())
            break;
        const qsizetype start = text.indexOf(line, at);
        if (start < 0)
            break;
        const qsizetype end = start + line.size();
        // The next line goes on right where this one stops, inside one word.
        if (text.mid(end, next.size()) == next && ui::breaksInsideWord(text, end))
            parted.append({line, next, unbrokenRunAt(text, end)});
        at = end;
    }
    return parted;
}

} // namespace

QString lineBrokenInWord(const ui::Label* label)
{
    if (label->numberOfLines() == 1 || label->isRichText())
        return QString();
    return linesBrokenInWord(label->shownLines(), label->text(), label->font(), label->width());
}

QString linesBrokenInWord(const QStringList& lines, const QString& text, const QFont& font, qreal width)
{
    // One wider than the whole line is broken where it must be: its room is
    // the fault, which wordWiderThanRoom says.
    for (const WordParted& parted : wordsParted(lines, text)) {
        if (ui::textAdvance(parted.word, font) <= width)
            return QStringLiteral("breaks a word between lines: \"%1\" / \"%2\"").arg(parted.line, parted.next);
    }
    return QString();
}

QString wordWiderThanRoom(const QStringList& lines, const QString& text, const QFont& font, qreal width)
{
    for (const WordParted& parted : wordsParted(lines, text)) {
        // A misshapen reply's word is wider than any room; the screens need only survive it.
        if (parted.word.size() > kLongestWord)
            continue;
        const qreal needed = ui::textAdvance(parted.word, font);
        if (needed <= width)
            continue;
        // Above the kit's floor the font could shrink until the word fits; at
        // the floor only more room can hold it. Either way it is no whole word.
        const bool atFloor = ui::Font::size(font) <= ui::Screen::smallestTextSize;
        return QStringLiteral("a word wider than its room: \"%1\" needs %2 wide%3, has %4 (\"%5\" / \"%6\")")
            .arg(parted.word)
            .arg(qCeil(needed))
            .arg(atFloor ? QStringLiteral(" at the smallest size") : QString())
            .arg(qFloor(width))
            .arg(parted.line, parted.next);
    }
    return QString();
}

namespace {

// Every shown label of plain text in the window, with why it fails `judge`.
template <class Judge> QStringList shownLabelsFailing(QWidget* window, Judge judge)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    for (const ui::Label* label : window->findChildren<ui::Label*>()) {
        if (!label->isVisible() || label->isRichText() || label->text().trimmed().isEmpty() ||
            shownPartOf(label).isEmpty())
            continue;
        if (const QString why = judge(label); !why.isEmpty())
            faults << describeShownText(label, label->text()) + QLatin1Char(' ') + why;
    }
    return faults;
}

} // namespace

QStringList textsBrokenInsideWords(QWidget* window) { return shownLabelsFailing(window, lineBrokenInWord); }

