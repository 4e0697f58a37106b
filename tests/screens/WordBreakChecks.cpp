#include "WordBreakChecks.h"

#include "TextFitTestSupport.h"

#include "controls/Label.h"
#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <QTextBoundaryFinder>

#include <QWidget>

namespace {

// The run of `text` around `at` in which no line may end: between the line
// breaking rules' opportunities, which are not inside a word.
QString unbrokenRunAt(const QString& whole, qsizetype place)
{
    // Read within a stretch around the place: a run longer than it is wider
    // than any line (a 100,000-digit number of a misshapen reply).
    constexpr qsizetype reach = 160;
    const qsizetype from = qMax<qsizetype>(0, place - reach);
    const QString text = whole.mid(from, 2 * reach);
    const qsizetype at = place - from;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    const auto opportunity = [&](qsizetype p) {
        finder.setPosition(p);
        return finder.isAtBoundary() && !ui::breaksInsideWord(text, p);
    };
    qsizetype start = at;
    while (start > 0 && !opportunity(start))
        --start;
    qsizetype end = at;
    while (end < text.size() && !opportunity(end))
        ++end;
    return text.mid(start, end - start).trimmed();
}

} // namespace

QString placeBrokenInWord(const QStringList& lines, const QString& text)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const qsizetype start = text.indexOf(lines.at(i), at);
        if (start < 0)
            return QStringLiteral("shows \"%1\", not a line of the name").arg(lines.at(i));
        at = start + lines.at(i).size();
        if (ui::breaksInsideWord(text, at))
            return QStringLiteral("breaks the place inside a word: \"%1\" / \"%2\"").arg(lines.at(i), lines.at(i + 1));
    }
    return QString();
}

QString lineBrokenInWord(const ui::Label* label)
{
    if (label->numberOfLines() == 1 || label->isRichText())
        return QString();
    return linesBrokenInWord(label->shownLines(), label->text(), label->font(), label->width());
}

QString linesBrokenInWord(const QStringList& lines, const QString& text, const QFont& font, qreal width)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString& next = lines.at(i + 1);
        if (line.isEmpty() || next.isEmpty())
            return QString();
        const qsizetype start = text.indexOf(line, at);
        if (start < 0)
            return QString();
        const qsizetype end = start + line.size();
        // The next line goes on right where this one stops, inside one word
        // that a line would hold (one wider than the whole line is broken
        // where it must be: its room is the fault, which the cut checks see).
        if (text.mid(end, next.size()) == next && ui::breaksInsideWord(text, end) &&
            ui::textAdvance(unbrokenRunAt(text, end), font) <= width)
            return QStringLiteral("breaks a word between lines: \"%1\" / \"%2\"").arg(line, next);
        at = end;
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

