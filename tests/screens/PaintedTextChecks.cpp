/*
 * Reads the texts a shown window holds and returns a sentence for each fault it finds, an empty
 * list meaning none. The window-level functions walk the widget tree and pass what is shown to a
 * judge for one text: paintedTextCut for drawn notes, richTextCut for a label's document,
 * lowestText for the contents of a table row, placeInAnotherScript for place names. The first
 * three compare the rectangle the letters need with the space they have, within a pixel or so. The
 * place check needs no geometry; it relies on a table of names built on first use and on a store
 * of earlier verdicts, both kept for the life of the process.
 */
#include "PaintedTextChecks.h"

#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "controllers/NavigationBar.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/PaintedText.h"
#include "location/Gazetteer.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace painted_checks {

// Frames and advances fall between pixels; a text within a pixel of its room is in it.
constexpr qreal kSlack = 1.0;

// Sizes round up and positions round to the nearest pixel, so a need of 120.2 reads as 121. This
// is for messages alone; the comparisons use the unrounded rectangles.
QString at(const QRectF& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(qCeil(r.width()))
        .arg(qCeil(r.height()))
        .arg(qRound(r.left()))
        .arg(qRound(r.top()));
}

// Where the letters of a drawn line lie: across its advance, and from its
// letters' top to their foot (digits and small letters need less than the
// font's line height).
QRectF lineNeeds(const QString& line, const QRectF& box, const QFont& font)
{
    // The ink is measured from the baseline, so its top is negative for letters standing above it.
    // With a box top of 10, an ascent of 13 and ink from -10 to 2, the line needs 13 to 25.
    // Across, the box's own left and width are kept.
    const QRectF ink = lineInk(line, font);
    const qreal baseline = box.top() + QFontMetricsF(font).ascent();
    return QRectF(box.left(), baseline + ink.top(), box.width(), ink.height());
}

// What of a view shows a text that it moves under its edges along
// `orientations` (a map's names as it pans): as a row a list scrolls, the
// text is hidden there, not cut; only the other sides cut it.
QRectF movedUnderEdges(QRectF shown, Qt::Orientations orientations)
{
    // Large but finite, so the slack added later and the containment test still work as ordinary
    // arithmetic. An axis the text doesn't move along keeps its real edges and can still cut it.
    constexpr qreal kEndless = 1e9;
    if (orientations & Qt::Horizontal) {
        shown.setLeft(-kEndless);
        shown.setRight(kEndless);
    }
    if (orientations & Qt::Vertical) {
        shown.setTop(-kEndless);
        shown.setBottom(kEndless);
    }
    return shown;
}

// The laid-out document of a rich label, as its paint lays it out.
struct RichLayout
{
    // The height at which the document starts in the label. It is negative when the document
    // begins above the label's top edge.
    QTextDocument document;
    qreal top = 0;
};

// Fills a layout the caller owns, because a QTextDocument can't be copied or returned by value.
void layOutRich(const ui::Label* label, RichLayout& laid)
{
    laid.top = label->layOutRichText(laid.document);
}

// The first paragraph of a document whose lines end inside a word, with why.
QString documentBrokenInWord(const QTextDocument& document, qreal width)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A paragraph on one line has no line end inside it at which a word could break.
        if (!layout || layout->lineCount() < 2)
            continue;
        const QString text = block.text();
        QStringList lines;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The blank at which a line wraps belongs to that line's text; trimming leaves just
            // the words to compare with the paragraph.
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        const QFont font = block.charFormat().font();
        if (QString why = linesBrokenInWord(lines, text, font, width); !why.isEmpty())
            return why;
        if (QString why = wordWiderThanRoom(lines, text, font, width); !why.isEmpty())
            return why;
    }
    return QString();
}

// The part of `widget` a row's texts need, in the row's coordinates, and the text that needs it lowest.
struct Needed
{
    // Starts at 0, so a row in which no text is found needs nothing and passes.
    qreal bottom = 0;
    QString text;
};

// Called for one widget after another with the same `needed`, which only ever moves down; on a tie
// the text found first stays. `row` must be an ancestor of `widget`, as mapTo requires. A widget
// at 10 whose text ends at 34 of its own height asks the row for 44.
void lowestText(const QWidget* widget, const QWidget* row, Needed& needed)
{
    const qreal top = widget->mapTo(row, QPoint(0, 0)).y();
    const auto take = [&](qreal bottom, const QString& text) {
        if (top + bottom > needed.bottom) {
            needed.bottom = top + bottom;
            needed.text = text;
        }
    };
    if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
        if (label->text().trimmed().isEmpty() || holdsMisshapenWord(label->text()))
            return;
        if (label->isRichText()) {
            RichLayout laid;
            layOutRich(label, laid);
            // The space below the last baseline is left out, as in richTextCut, so both checks
            // agree on where a rich text ends.
            const qreal descent = QFontMetricsF(label->font()).descent();
            take(laid.top + laid.document.size().height() - descent, laid.document.toPlainText());
        } else {
            take(labelTextArea(label).bottom(), label->text());
        }
    }
    for (const ui::PaintedText& text : ui::paintedTexts(widget)) {
        if (text.lines.isEmpty() || holdsMisshapenWord(text.given))
            continue;
        // Lines and their boxes run in parallel, and the last line stands for the foot of the
        // whole text.
        take(lineNeeds(text.lines.last(), text.lineBoxes.last(), text.font).bottom(), text.given);
    }
}

} // namespace painted_checks

// Returns the first fault found, or an empty string. The order matters: an ellipsis first, then
// each line against its room and against what the view shows, and last the words broken between
// lines.
QString paintedTextCut(const QWidget* view, const ui::PaintedText& text)
{
    using namespace painted_checks;
    if (text.given.trimmed().isEmpty() || holdsMisshapenWord(text.given))
        return QString();
    // Judged before any geometry, because a shortened text fits its room and would pass the tests
    // below.
    if (text.elided)
        return QStringLiteral("(drawn) cut with an ellipsis to %1 wide: shows \"%2\"")
            .arg(qRound(text.room.width()))
            .arg(text.lines.join(QStringLiteral(" / ")));
    // Drawn clipped to its room (as QPainter::drawText clips), a text is cut
    // where it runs out of it; drawn unclipped, only where the view's frame or
    // what holds it cuts it.
    const bool clipped = !(text.flags & Qt::TextDontClip);
    const QRectF room = text.room.adjusted(-kSlack, -kSlack, kSlack, kSlack);
    // The slack comes after the edges are moved away. In a view 120 wide and shown whole, a line
    // from 10 to 200 fails against 121; if the text moves horizontally, the same line passes.
    const QRectF shown = movedUnderEdges(shownPartOf(view), text.movesUnderEdges).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    for (qsizetype i = 0; i < text.lines.size(); ++i) {
        const QString& line = text.lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QRectF needs = lineNeeds(line, text.lineBoxes.at(i), text.font);
        const QString which =
            text.lines.size() > 1 ? QStringLiteral("line %1 (\"%2\") ").arg(i + 1).arg(line) : QString();
        // The room is tested before the view, so a line cut by both is reported against its room.
        // The message prints the room without the slack.
        if (clipped && !room.contains(needs))
            return QStringLiteral("(drawn) %1needs %2, its room is %3").arg(which, at(needs), at(text.room));
        // The message asks for the shown part again rather than printing `shown`, whose sides may
        // be the endless ones.
        if (!shown.contains(needs))
            return QStringLiteral("(drawn) %1needs %2, shows %3")
                .arg(which, at(needs), at(shownPartOf(view)));
    }
    // The word checks compare neighbouring lines; a single line too wide for its space has already
    // been caught above.
    if (text.lines.size() < 2)
        return QString();
    if (QString why = linesBrokenInWord(text.lines, text.given, text.font, text.room.width()); !why.isEmpty())
        return QStringLiteral("(drawn) ") + why;
    if (QString why = wordWiderThanRoom(text.lines, text.given, text.font, text.room.width()); !why.isEmpty())
        return QStringLiteral("(drawn) ") + why;
    return QString();
}

QStringList paintedTextsCut(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    const auto judge = [&faults](const QWidget* view) {
        for (const ui::PaintedText& text : ui::paintedTexts(view)) {
            if (const QString why = paintedTextCut(view, text); !why.isEmpty())
                faults << describeShownText(view, text.given) + QLatin1Char(' ') + why;
        }
    };
    // findChildren doesn't return the window itself, so its own drawing is judged separately.
    judge(window);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (isPartlyShown(widget))
            judge(widget);
    }
    return faults;
}

// Lays the label out afresh and returns the first fault: height, then width, then what holders of
// the label hide, then broken words.
QString richTextCut(const ui::Label* label)
{
    using namespace painted_checks;
    RichLayout laid;
    layOutRich(label, laid);
    const QSizeF size = laid.document.size();
    // The last line's leading below its letters is no part of the text.
    const qreal descent = QFontMetricsF(label->font()).descent();
    // The width is capped at the label's, so a text too wide is reported by the width test below
    // and doesn't also fail as hidden by the view.
    const QRectF needs(0, laid.top, qMin<qreal>(laid.document.idealWidth(), label->width()),
                       size.height() - descent);
    const bool above = needs.top() < -kSlack;
    // For a label 20 high whose document is 40 high and starts at -10, with a descent of 4, the
    // text runs from -10 to 26. That is past -1 above and 21 below, so it reads "above and below".
    const bool below = needs.bottom() > label->height() + kSlack;
    if (above || below)
        return QStringLiteral("(rich) needs %1 high laid out %2 wide, has %3: its lines are clipped %4")
            .arg(qCeil(needs.height()))
            .arg(label->width())
            .arg(label->height())
            .arg(above && below ? QStringLiteral("above and below")
                 : above        ? QStringLiteral("above")
                                : QStringLiteral("below"));
    // Width has half a pixel of tolerance here, not the whole pixel given to height.
    if (laid.document.idealWidth() > label->width() + 0.5)
        return QStringLiteral("(rich) needs %1 wide, has %2")
            .arg(qCeil(laid.document.idealWidth()))
            .arg(label->width());
    const QRectF shown = shownPartOf(label);
    if (!shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(needs))
        return QStringLiteral("(rich) needs %1, shows %2").arg(at(needs), at(shown));
    if (QString why = documentBrokenInWord(laid.document, label->width()); !why.isEmpty())
        return QStringLiteral("(rich) ") + why;
    return QString();
}

QStringList richTextsCut(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    for (const ui::Label* label : window->findChildren<ui::Label*>()) {
        if (!label->isRichText() || label->text().trimmed().isEmpty() || !isPartlyShown(label) ||
            holdsMisshapenWord(label->text()))
            continue;
        if (const QString why = richTextCut(label); !why.isEmpty())
            faults << describeShownText(label, label->text()) + QLatin1Char(' ') + why;
    }
    return faults;
}

// Compares the height a list gave a row with the lowest point its texts reach as now laid out.
// Layout must therefore be finished before the call. A row 37 high passes with text ending at 38
// and fails with text ending at 39.
QStringList rowsShorterThanTheirTexts(QWidget* window)
{
    using namespace painted_checks;
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    for (const ui::TableView* table : window->findChildren<ui::TableView*>()) {
        if (!isPartlyShown(table))
            continue;
        for (const ui::TableViewCell* row : table->visibleCells()) {
            if (!isPartlyShown(row))
                continue;
            Needed needed;
            for (const QWidget* widget : row->findChildren<QWidget*>()) {
                // Asks whether the widget is hidden within the row, whatever the state of the
                // row's own ancestors; parts the row has put away don't count.
                if (widget->isVisibleTo(row))
                    lowestText(widget, row, needed);
            }
            if (needed.bottom <= row->height() + kSlack)
                continue;
            // The table may have no path for the cell, in which case the message shows "?" instead
            // of section and row.
            const std::optional<ui::IndexPath> path = table->indexPathForCell(row);
            faults << QStringLiteral(
                          "%1 row %2 of %3 is %4 high laid out %5 wide%6, its text \"%7\" needs %8: "
                          "measured at another width or for fewer lines than it is laid out with")
                          .arg(QString::fromLatin1(row->metaObject()->className()))
                          .arg(path ? QStringLiteral("%1.%2").arg(path->section).arg(path->row)
                                    : QStringLiteral("?"))
                          .arg(QString::fromLatin1(table->metaObject()->className()))
                          .arg(row->height())
                          .arg(row->contentView() ? row->contentView()->width() : row->width())
                          .arg(table->isEditing() ? QStringLiteral(" while the list is editing") : QString())
                          .arg(needed.text)
                          .arg(qCeil(needed.bottom));
        }
    }
    return faults;
}

namespace painted_checks {

// The gazetteer's names in both scripts, and those of one script that hold a
// character no name of the other script holds ("区" of "香洲区", which
// traditional writes "區"): "台北市" is traditional as well, beside "臺北市".
struct ScriptNames
{
    QSet<QString> every;
    // A name whose characters all occur in the other script's names is in neither this set nor the
    // next, so it is accepted on both screens.
    QSet<QString> simplifiedOnly;
    QSet<QString> traditionalOnly;
    // Counted in QChars. It bounds the search in placesOnly and the length of text
    // placeInAnotherScript will read.
    qsizetype longest = 0;
};

const ScriptNames& scriptNames()
{
    // Built once, on the first call, in two passes: the characters of both scripts must be
    // collected from every place before a single name can be judged against them.
    static const ScriptNames names = [] {
        ScriptNames made;
        QSet<QChar> simplifiedChars;
        QSet<QChar> traditionalChars;
        const QList<platform::GazetteerPlace>& places = platform::Gazetteer::bundled().places();
        for (const platform::GazetteerPlace& place : places) {
            for (QChar c : place.simplified)
                simplifiedChars.insert(c);
            for (QChar c : place.traditional)
                traditionalChars.insert(c);
        }
        // True as soon as one character of the name is missing from `chars`; the others may be
        // shared. In "香洲区" the last character alone is enough to mark it as simplified.
        const auto holdsNoneOf = [](const QString& name, const QSet<QChar>& chars) {
            return std::any_of(name.cbegin(), name.cend(), [&chars](QChar c) { return !chars.contains(c); });
        };
        for (const platform::GazetteerPlace& place : places) {
            for (const QString& name : {place.simplified, place.traditional}) {
                // One-character names are left out, since placesOnly matches nothing shorter than
                // two. Their characters still count in the sets above.
                if (name.size() < 2)
                    continue;
                made.every.insert(name);
                made.longest = qMax(made.longest, name.size());
            }
            if (place.simplified.size() >= 2 && holdsNoneOf(place.simplified, traditionalChars))
                made.simplifiedOnly.insert(place.simplified);
            if (place.traditional.size() >= 2 && holdsNoneOf(place.traditional, simplifiedChars))
                made.traditionalOnly.insert(place.traditional);
        }
        return made;
    }();
    return names;
}

// The places' names `text` is made of, one after the other with blanks or
// marks between them ("广东省 深圳市 南山区", "珠海市香洲区"), or none where
// any of it is something else (a street, a number, words): a place the
// application chose or was told, not an address a person wrote.
QStringList placesOnly(const QString& text)
{
    const ScriptNames& names = scriptNames();
    QStringList parts;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text.at(at);
        if (c.isSpace() || c.isPunct() || c.isSymbol()) {
            ++at;
            continue;
        }
        // The longest name that fits at this point wins, and the scan doesn't go back on it. For
        // "珠海市香洲区" the length shrinks to 3 for "珠海市", then the scan goes on at 3 and finds "香洲区".
        qsizetype length = qMin(names.longest, text.size() - at);
        while (length >= 2 && !names.every.contains(text.mid(at, length)))
            --length;
        // One stretch that is no known name discards the parts already found, so "北京市朝阳区示例路7号"
        // gives an empty list although it begins with places.
        if (length < 2)
            return {};
        parts << text.mid(at, length);
        at += length;
    }
    return parts;
}

} // namespace painted_checks

QString placeInAnotherScript(const QString& text, const QString& table)
{
    // Two tables are judged; any other returns before the names are built or a verdict is stored.
    // That is why a bool is enough to tell the scripts apart in the key.
    const bool traditionalScreen = table == QLatin1String("HMT");
    if (!traditionalScreen && table != QLatin1String("Mainland"))
        return QString();
    // Each text is read once per script: every settle looks at the same texts again.
    static QHash<std::pair<QString, bool>, QString> judged;
    const std::pair<QString, bool> key(text, traditionalScreen);
    if (const auto it = judged.constFind(key); it != judged.cend())
        return *it;
    const painted_checks::ScriptNames& names = painted_checks::scriptNames();
    // The names that would be wrong on this screen: simplified ones on a traditional screen, and
    // the reverse.
    const QSet<QString>& other = traditionalScreen ? names.simplifiedOnly : names.traditionalOnly;
    QString found;
    // A text longer than four of the longest names isn't scanned and counts as naming no place. If
    // the longest had 10 characters, the limit would be 40.
    if (text.size() <= 4 * names.longest) {
        for (const QString& part : painted_checks::placesOnly(text)) {
            if (other.contains(part)) {
                // The first wrong name is reported, not the most exact: "广东省珠海市香洲区" on a
                // traditional screen gives "广东省".
                found = part;
                break;
            }
        }
    }
    // Empty verdicts are stored too, so a text without a fault isn't scanned again.
    judged.insert(key, found);
    return found;
}

QStringList placesInAnotherScript(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    const QString table = textTableOfRegion();
    // Returning here spares the walk over the widgets and leaves exactly two tables, so the choice
    // of wording below needs no third case.
    if (table != QLatin1String("HMT") && table != QLatin1String("Mainland"))
        return faults;
    const QString script = table == QLatin1String("HMT")
                               ? QStringLiteral("simplified on a traditional screen")
                               : QStringLiteral("traditional on a simplified screen");
    const auto judge = [&](const QWidget* widget, const QString& text) {
        if (text.trimmed().isEmpty() || holdsMisshapenWord(text))
            return;
        if (const QString name = placeInAnotherScript(text, table); !name.isEmpty())
            faults << describeShownText(widget, text) +
                          QStringLiteral(" names \"%1\" in %2").arg(name, script);
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isPartlyShown(widget))
            continue;
        // Notes of drawn text are read for any kind of widget, in addition to the text its control
        // type holds below.
        for (const ui::PaintedText& text : ui::paintedTexts(widget))
            judge(widget, text.given);
        if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
            if (label->isRichText()) {
                // The markup is turned into plain text first; the letters of a tag are no place
                // name and would make placesOnly give up on the whole text.
                QTextDocument document;
                document.setHtml(label->text());
                judge(label, document.toPlainText());
            } else {
                judge(label, label->text());
            }
        } else if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
            judge(button, button->currentTitle());
        } else if (const auto* field = qobject_cast<const ui::TextField*>(widget)) {
            judge(field, field->text());
        } else if (const auto* bar = qobject_cast<const ui::NavigationBar*>(widget)) {
            judge(bar, bar->title());
        }
    }
    return faults;
}
