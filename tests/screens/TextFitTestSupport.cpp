#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Common/TRVDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Resources.h"
#include "UI/Common/BubbleButton/TRVBubbleButton.h"

#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "controllers/TabBar.h"
#include "controllers/TabBarItem.h"
#include "core/Font.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/PickerView.h"
#include "controls/SegmentedControl.h"
#include "core/TextMeasure.h"
#include "scroll/ScrollView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

#include <QFontMetricsF>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QRectF>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace text_fit {

// The texts of one string table, read once per table: the whole texts, and
// those with blanks to fill ("%d service points near you") as patterns that
// match them filled in.
struct TableTexts
{
    QSet<QString> whole;
    QList<QRegularExpression> filled;
};

const TableTexts& tableTexts(const QString& table)
{
    static QHash<QString, TableTexts> kept;
    auto it = kept.find(table);
    if (it == kept.end()) {
        TableTexts texts;
        const QJsonObject values =
            QJsonDocument::fromJson(platform::Resources::data(QStringLiteral("strings/") + table + QStringLiteral(".json")))
                .object();
        static const QRegularExpression blank(QStringLiteral("%(?:\\d+|@|l?d|s)"));
        for (auto value = values.begin(); value != values.end(); ++value) {
            const QString text = value.value().toString();
            texts.whole.insert(text);
            if (!text.contains(blank))
                continue;
            // Only a text with words of its own around the blanks: "%1" alone is anything.
            const QString words = QString(text).remove(blank);
            if (std::none_of(words.cbegin(), words.cend(), [](QChar c) { return c.isLetter(); }))
                continue;
            QString pattern;
            qsizetype at = 0;
            for (auto match = blank.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                pattern += QRegularExpression::escape(text.mid(at, found.capturedStart() - at)) + QStringLiteral(".+");
                at = found.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(at));
            texts.filled.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                   QRegularExpression::DotMatchesEverythingOption));
        }
        it = kept.insert(table, texts);
    }
    return *it;
}

bool inTable(const QString& table, const QString& text)
{
    const TableTexts& texts = tableTexts(table);
    if (texts.whole.contains(text))
        return true;
    return std::any_of(texts.filled.cbegin(), texts.filled.cend(),
                       [&text](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
}

// A text of the application's own: one of the current region's table (or the
// picture picker's), whole or with its blanks filled, as against data from
// the server or typed in, which a one-line label may cut with an ellipsis.
// Each text is judged once per table. `table` is the current region's
// (regionTable()), asked once per look at a window.
bool ownText(const QString& text, const QString& table)
{
    static QHash<std::pair<QString, QString>, bool> judged;
    const std::pair<QString, QString> key(table, text);
    auto it = judged.constFind(key);
    if (it == judged.constEnd()) {
        const auto own = [&table](const QString& part) {
            return (!table.isEmpty() && inTable(table, part)) || inTable(QStringLiteral("TRVImagesPicker"), part);
        };
        // Texts of the table set one per line (a popup's notes) are the application's too.
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        it = judged.insert(key, own(text) || (lines.size() > 1 && std::all_of(lines.cbegin(), lines.cend(), own)));
    }
    return *it;
}

QString regionTable()
{
    return TRVDataController::regionLocalTableForRegionType(TRVPersistentManager::getInstance().m_regionType())
        .value_or(QString());
}

QString describeText(const QWidget* widget, const QString& text)
{
    QString where = QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" '") +
                    widget->objectName() + QLatin1Char('\'');
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        const QString name = QString::fromLatin1(holder->metaObject()->className());
        if (name.startsWith(QLatin1String("TRV"))) {
            where += QStringLiteral(" in ") + name;
            break;
        }
    }
    return where + QStringLiteral(": \"") + text + QLatin1Char('"');
}

// The part of `widget` a person sees, in its own coordinates: its frame cut by
// every view that holds it. Beyond the first scroll view only the sides cut:
// a row a list shows in part at its top or bottom is scrolled, not cut. Beyond
// a row swiped open only its top and bottom cut: the person slid its content
// aside to reach the delete button, and it comes back whole as the row closes.
QRectF shownPart(const QWidget* widget)
{
    QRectF shown = widget->rect();
    bool scrolled = false;
    bool slid = false;
    // Each holder's corner in the widget's coordinates (widget->mapFrom(holder)),
    // summed on the way up rather than walked again for every holder.
    QPoint corner(0, 0);
    const QWidget* below = widget;
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        corner -= below->pos();
        below = holder;
        // The scroll view's content and the scroll view itself.
        if (qobject_cast<const ui::ScrollView*>(holder) || qobject_cast<const ui::ScrollView*>(holder->parentWidget()))
            scrolled = true;
        if (const auto* row = qobject_cast<const ui::TableViewCell*>(holder); row && row->swipeOffset() != 0)
            slid = true;
        const QRectF bounds(corner, holder->size());
        QRectF cut = shown.intersected(bounds);
        if (scrolled) {
            cut.setTop(shown.top());
            cut.setBottom(shown.bottom());
        }
        if (slid) {
            cut.setLeft(shown.left());
            cut.setRight(shown.right());
        }
        shown = cut;
        if (holder->isWindow())
            break;
    }
    return shown;
}

constexpr qreal kSlack = 1.0;

// The ink of a line of `text`, kept per text and font: every frame of a test
// looks at the same texts again.
QRectF inkOf(const QString& text, const QFont& font)
{
    static QHash<std::pair<QString, QString>, QRectF> kept;
    const std::pair<QString, QString> key(text, font.key());
    auto it = kept.constFind(key);
    if (it == kept.constEnd())
        it = kept.insert(key, QFontMetricsF(font).tightBoundingRect(text));
    return *it;
}

QString labelCut(const ui::Label* label)
{
    const QString text = label->text();
    const QFont font = label->font();
    const QRectF shown = shownPart(label);
    const QFontMetricsF metrics(font);
    if (label->numberOfLines() == 1 && !text.contains(QLatin1Char('\n'))) {
        const qreal width = ui::textAdvance(text, font);
        // The ink of the line: digits and small letters need less than the font's line height.
        const QRectF ink = inkOf(text, font);
        const qreal left = lineLeft(label->textAlignment(), label->width(), width);
        const qreal top = (label->height() - metrics.height()) / 2 + metrics.ascent() + ink.top();
        const QRectF needed(left, top, width, ink.height());
        if (width > label->width() + 0.5 || !shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(needed))
            return QStringLiteral("needs %1 x %2 at (%3, %4), shows %5 x %6 at (%7, %8)")
                .arg(qCeil(width)).arg(qCeil(ink.height())).arg(qRound(left)).arg(qRound(top))
                .arg(qRound(shown.width())).arg(qRound(shown.height())).arg(qRound(shown.left())).arg(qRound(shown.top()));
        return QString();
    }
    // Wrapped (or a text of several lines): as many lines as the text takes at
    // this width, against the lines the label allows and the height it shows.
    const QSizeF whole = ui::measureText(text, font, label->width());
    const qreal lineHeight = metrics.height();
    const int lines = qRound(whole.height() / lineHeight);
    const int allowed = label->numberOfLines();
    const qreal top = (label->height() - whole.height()) / 2;
    const QRectF needed(0, top, qMin<qreal>(whole.width(), label->width()), whole.height());
    // The last line's leading below its letters is no part of the text.
    const QRectF ink = needed.adjusted(0, 0, 0, -metrics.descent());
    if ((allowed > 0 && lines > allowed) || !shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink))
        return QStringLiteral("needs %1 lines (%2 high) at (0, %3), shows %4 x %5 at (%6, %7)%8")
            .arg(lines).arg(qCeil(whole.height())).arg(qRound(top))
            .arg(qRound(shown.width())).arg(qRound(shown.height())).arg(qRound(shown.left())).arg(qRound(shown.top()))
            .arg(allowed > 0 ? QStringLiteral(", allows %1 lines").arg(allowed) : QString());
    // Lines that all show can still part a word no line holds.
    return wordWiderThanRoom(label->shownLines(), text, font, label->width());
}

// A button cuts its title with an ellipsis where the title is wider than the
// button less its content insets (a picture beside it takes no room from it).
QString buttonCut(const ui::Button* button)
{
    const QString text = button->currentTitle();
    const qreal width = ui::textAdvance(text, button->font());
    const int picture = button->image(button->currentState()).size().width();
    const int insets = button->sizeThatFits().width() - qCeil(width + picture);
    const qreal room = button->width() - insets;
    const QRectF shown = shownPart(button);
    if (width > room + 0.5 || shown.width() + kSlack < qMin<qreal>(width, button->width()))
        return QStringLiteral("needs %1 wide, has %2, shows %3 of %4")
            .arg(qCeil(width)).arg(qRound(room)).arg(qRound(shown.width())).arg(button->width());
    return QString();
}

// A bubble (a courier's tag) draws its title itself, wrapped between its side
// insets in the middle of its height: it is cut where those lines need more
// than its height.
QString bubbleCut(const TRVBubbleButton* bubble)
{
    const QMargins insets = bubble->contentInsets();
    const int room = bubble->width() - insets.left() - insets.right();
    const QSizeF whole = ui::measureText(bubble->currentTitle(), bubble->font(), qMax(room, 1));
    if (whole.width() > room + 0.5 || whole.height() > bubble->height() + 0.5)
        return QStringLiteral("needs %1 x %2 wrapped, has %3 x %4")
            .arg(qCeil(whole.width())).arg(qCeil(whole.height())).arg(room).arg(bubble->height());
    return QString();
}

// Where a label's text lies within the label, in its own coordinates: the
// ink of one line, or the lines the text takes at the label's width.
QRectF textArea(const ui::Label* label)
{
    const QString text = label->text();
    const QFont font = label->font();
    const QFontMetricsF metrics(font);
    if (label->numberOfLines() == 1 && !text.contains(QLatin1Char('\n'))) {
        const qreal width = qMin<qreal>(ui::textAdvance(text, font), label->width());
        const QRectF ink = inkOf(text, font);
        const qreal top = (label->height() - metrics.height()) / 2 + metrics.ascent() + ink.top();
        return QRectF(lineLeft(label->textAlignment(), label->width(), width), top, width, ink.height());
    }
    const QSizeF whole = ui::measureText(text, font, label->width());
    const qreal width = qMin<qreal>(whole.width(), label->width());
    return QRectF(lineLeft(label->textAlignment(), label->width(), width), (label->height() - whole.height()) / 2,
                  width, whole.height() - metrics.descent());
}

// A navigation bar's title is cut where it is wider than the room the bar gives it.
QString titleCut(const ui::NavigationBar* bar)
{
    const qreal width = ui::textAdvance(bar->title(), bar->titleFontInUse());
    if (width > bar->titleRect().width() + 0.5)
        return QStringLiteral("(title) needs %1 wide, has %2").arg(qCeil(width)).arg(bar->titleRect().width());
    return QString();
}

// A field that takes no typing cuts a text longer than its line with an
// ellipsis, unless it is tall enough to show the text's lines, wrapped between
// words, inside what of it is shown (a row that did not grow with it hides them).
QString fieldCut(const ui::TextField* field)
{
    if (field->showsElided())
        return QStringLiteral("(field) needs %1 wide, has %2")
            .arg(qCeil(ui::textAdvance(field->text(), field->textFont())))
            .arg(field->textRect().width());
    const QStringList lines = field->shownLines();
    if (lines.size() < 2)
        return QString();
    const QFontMetricsF metrics(field->textFont());
    const QRect area = field->textRect();
    const qreal height = metrics.height() * lines.size();
    const QRectF ink(area.left(), area.top() + (area.height() - height) / 2, area.width(), height - metrics.descent());
    const QRectF shown = shownPart(field);
    if (!shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink))
        return QStringLiteral("(field) needs %1 lines (%2 high) at (%3, %4), shows %5 x %6 at (%7, %8)")
            .arg(lines.size()).arg(qCeil(ink.height())).arg(qRound(ink.left())).arg(qRound(ink.top()))
            .arg(qRound(shown.width())).arg(qRound(shown.height())).arg(qRound(shown.left())).arg(qRound(shown.top()));
    if (QString why = linesBrokenInWord(lines, field->text(), field->textFont(), area.width()); !why.isEmpty())
        return why;
    return wordWiderThanRoom(lines, field->text(), field->textFont(), area.width());
}

// The text a label, a button, a navigation bar or a field that takes no
// typing shows where it is the application's own (`own`) or data (not `own`),
// with why it does not read whole; no text when the widget shows none of that
// kind. A label of data is also judged for a word broken between its lines
// (textsBrokenInsideWords judges that for the application's own); one that
// holds a misshapen reply's word is not judged.
struct JudgedText
{
    QString text;
    QString why;
};

JudgedText judgedText(const QWidget* widget, const QString& table, bool own)
{
    // A text no real reply holds is not measured at all: a 100,000-digit number takes long to lay out.
    const auto whose = [&](const QString& text) {
        return !text.trimmed().isEmpty() && ownText(text, table) == own && (own || !holdsMisshapenWord(text));
    };
    if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
        if (label->isRichText() || !whose(label->text()))
            return {};
        return {label->text(), own ? labelCut(label) : labelTextCut(label)};
    }
    if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
        if (!whose(button->currentTitle()))
            return {};
        if (const auto* bubble = qobject_cast<const TRVBubbleButton*>(button))
            return {button->currentTitle(), bubbleCut(bubble)};
        return {button->currentTitle(), buttonCut(button)};
    }
    if (const auto* bar = qobject_cast<const ui::NavigationBar*>(widget)) {
        if (!bar->item() || bar->item()->titleView() || !whose(bar->title()))
            return {};
        return {bar->title(), titleCut(bar)};
    }
    // A field a person cannot type in shows what was chosen for it (a place,
    // a date) as a label would, and cannot be scrolled to the end of it.
    if (const auto* field = qobject_cast<const ui::TextField*>(widget)) {
        if (field->isEnabled() || !whose(field->text()))
            return {};
        return {field->text(), fieldCut(field)};
    }
    return {};
}

// An empty field's hint is cut with an ellipsis where it is wider than the field's text room.
QString hintCut(const ui::TextField* field)
{
    const QString hint = field->placeholderText();
    if (!field->text().isEmpty() || hint.trimmed().isEmpty())
        return QString();
    const qreal width = ui::textAdvance(hint, field->placeholderFont());
    const qreal room = field->textRect().width();
    if (width > room + 0.5)
        return QStringLiteral("needs %1 wide, has %2").arg(qCeil(width)).arg(qRound(room));
    return QString();
}

// A picker draws its rows itself, each cut with an ellipsis to its wheel's
// width less its margins; a person turns the wheel to every row, so every
// row of the application's own is judged, not only those in the band.
void pickerRowsCut(ui::PickerView* picker, const QString& table, QStringList& faults)
{
    for (int component = 0; component < picker->numberOfComponents(); ++component) {
        const QWidget* wheel = picker->componentView(component);
        if (!wheel)
            continue;
        const qreal room = wheel->width() - 8;
        for (int row = 0; row < picker->numberOfRows(component); ++row) {
            const QString title = picker->titleForRow(row, component);
            if (title.trimmed().isEmpty() || !ownText(title, table))
                continue;
            const qreal width = ui::textAdvance(title, wheel->font());
            if (width > room + 0.5)
                faults << describeText(picker, title) +
                              QStringLiteral(" (row %1 of wheel %2) needs %3 wide, has %4")
                                  .arg(row).arg(component).arg(qCeil(width)).arg(qRound(room));
        }
    }
}

// A segmented control cuts each title with an ellipsis to its segment less 6 points.
void segmentsCut(const ui::SegmentedControl* control, const QString& table, QStringList& faults)
{
    for (int segment = 0; segment < control->numberOfSegments(); ++segment) {
        const QString title = control->titles().at(segment);
        if (title.trimmed().isEmpty() || !ownText(title, table))
            continue;
        const qreal width = ui::textAdvance(title, control->font());
        const qreal room = control->segmentRect(segment).width() - 6;
        if (width > room + 0.5)
            faults << describeText(control, title) + QStringLiteral(" (segment %1) needs %2 wide, has %3")
                                                         .arg(segment).arg(qCeil(width)).arg(qRound(room));
    }
}

// The kit's tab bar draws each tab's title under its picture across the
// tab's width, in the system font of 10 points, clipped at the tab's edges.
constexpr qreal kTabTitleSize = 10;

void tabTitlesCut(const ui::TabBar* bar, const QString& table, QStringList& faults)
{
    const QList<ui::TabBarItem*> items = bar->items();
    for (int tab = 0; tab < items.size(); ++tab) {
        const QWidget* button = bar->buttonAt(tab);
        const QString title = items.at(tab)->title();
        if (!button || !button->isVisible() || title.trimmed().isEmpty() || !ownText(title, table))
            continue;
        const qreal width = ui::textAdvance(title, ui::Font::system(kTabTitleSize));
        if (width > button->width() + 0.5)
            faults << describeText(bar, title) + QStringLiteral(" (tab %1) needs %2 wide, has %3")
                                                     .arg(tab).arg(qCeil(width)).arg(button->width());
    }
}

// Labels of one view whose texts lie over each other.
void overlaps(const QList<const ui::Label*>& labels, QStringList& faults)
{
    QList<QRectF> areas;
    areas.reserve(labels.size());
    for (const ui::Label* label : labels)
        // A label draws nothing outside its frame (what it cuts there is a cut, not an overlap).
        areas.append(textArea(label).intersected(label->rect()).translated(label->pos()).adjusted(kSlack, kSlack, -kSlack, -kSlack));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            if (areas.at(i).isEmpty() || !areas.at(i).intersects(areas.at(j)))
                continue;
            faults << describeText(labels.at(i), labels.at(i)->text()) + QStringLiteral(" is drawn over \"") +
                          labels.at(j)->text() + QLatin1Char('"');
        }
    }
}

} // namespace text_fit

QStringList textsCutOff(QWidget* window)
{
    QStringList cut;
    if (!window || !window->isVisible())
        return cut;
    // The labels with a text of each view, for the overlaps.
    QHash<const QWidget*, QList<const ui::Label*>> labelsOf;
    const QString table = text_fit::regionTable();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || text_fit::shownPart(widget).isEmpty())
            continue;
        QString why;
        QString text;
        if (qobject_cast<const ui::Label*>(widget) || qobject_cast<const ui::Button*>(widget) ||
            qobject_cast<const ui::NavigationBar*>(widget)) {
            // A line broken inside a word is textsBrokenInsideWords', for every text.
            const text_fit::JudgedText judged = text_fit::judgedText(widget, table, true);
            if (judged.text.isEmpty())
                continue;
            if (const auto* label = qobject_cast<const ui::Label*>(widget))
                labelsOf[label->parentWidget()].append(label);
            text = judged.text;
            why = judged.why;
        } else if (const auto* field = qobject_cast<const ui::TextField*>(widget)) {
            text = field->placeholderText();
            why = text_fit::hintCut(field);
            if (!why.isEmpty())
                why = QStringLiteral("(hint) ") + why;
        } else if (auto* picker = qobject_cast<ui::PickerView*>(widget)) {
            text_fit::pickerRowsCut(picker, table, cut);
            continue;
        } else if (const auto* control = qobject_cast<const ui::SegmentedControl*>(widget)) {
            text_fit::segmentsCut(control, table, cut);
            continue;
        } else if (const auto* tabs = qobject_cast<const ui::TabBar*>(widget)) {
            text_fit::tabTitlesCut(tabs, table, cut);
            continue;
        }
        if (!why.isEmpty())
            cut << text_fit::describeText(widget, text) + QStringLiteral(" ") + why;
    }
    for (auto it = labelsOf.cbegin(); it != labelsOf.cend(); ++it) {
        if (it->size() > 1)
            text_fit::overlaps(*it, cut);
    }
    return cut;
}

QStringList dataTextsCut(QWidget* window)
{
    QStringList cut;
    if (!window || !window->isVisible())
        return cut;
    const QString table = text_fit::regionTable();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || text_fit::shownPart(widget).isEmpty())
            continue;
        const text_fit::JudgedText judged = text_fit::judgedText(widget, table, false);
        if (!judged.why.isEmpty())
            cut << text_fit::describeText(widget, judged.text) + QLatin1Char(' ') + judged.why;
    }
    return cut;
}

bool holdsMisshapenWord(const QString& text)
{
    if (text.size() <= kLongestWord)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        if (at - start > kLongestWord)
            return true;
        start = at;
    }
    return false;
}

QString labelTextCut(const ui::Label* label)
{
    QString why = text_fit::labelCut(label);
    if (why.isEmpty())
        why = lineBrokenInWord(label);
    return why;
}

bool isApplicationText(const QString& text, const QString& table) { return text_fit::ownText(text, table); }

QString textTableOfRegion() { return text_fit::regionTable(); }

bool isPartlyShown(const QWidget* widget)
{
    return widget->isVisible() && widget->window()->isVisible() && !text_fit::shownPart(widget).isEmpty();
}

QRectF shownPartOf(const QWidget* widget) { return text_fit::shownPart(widget); }

QRectF labelTextArea(const ui::Label* label) { return text_fit::textArea(label); }

QRectF lineInk(const QString& text, const QFont& font) { return text_fit::inkOf(text, font); }

qreal lineLeft(Qt::Alignment alignment, qreal frame, qreal width)
{
    if (alignment & Qt::AlignRight)
        return frame - width;
    if (alignment & Qt::AlignHCenter)
        return (frame - width) / 2;
    return 0;
}

QString describeShownText(const QWidget* widget, const QString& text) { return text_fit::describeText(widget, text); }
