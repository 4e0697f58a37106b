#include "ScreenLayoutTestSupport.h"

#include "TextFitTestSupport.h"

#include "collection/CollectionView.h"
#include "controllers/PopupPresentation.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "overlays/ChoiceView.h"
#include "overlays/Overlay.h"
#include "scroll/RefreshControl.h"
#include "scroll/ScrollView.h"
#include "table/TableView.h"
#include "testing/UserInput.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QHash>
#include <QSet>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace screen_layout {

// Frames that only meet at an edge, or by a pixel of rounding, lie side by side.
constexpr qreal kTouching = 2.0;

// The server's data may be long (a route, a number of a test of limits): a fault's line names its start.
QString shortened(const QString& text)
{
    constexpr qsizetype kShown = 40;
    return text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
}

QString describe(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const ui::Label*>(widget))
        return describeShownText(widget, shortened(label->text()));
    if (const auto* button = qobject_cast<const ui::Button*>(widget))
        return describeShownText(widget, shortened(button->currentTitle()));
    if (const auto* field = qobject_cast<const ui::TextField*>(widget))
        return describeShownText(widget, shortened(field->text().isEmpty() ? field->placeholderText() : field->text()));
    return describeShownText(widget, QString());
}

// What of a control a person sees as the control: a button's face where it
// has one (a colour, a border, a background picture), else its title and
// picture; a field's text room; a switch, a segmented control or a check box
// whole. `drawnOnly` asks for the title and picture even of a button with a face:
// a text laid on a coloured button beside its title is the design of a pill,
// a text over the title hides it.
QRectF controlArea(const QWidget* widget, bool drawnOnly)
{
    if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
        if (!drawnOnly && (button->layer().isVisible() || !button->backgroundImage(button->currentState()).isNull()))
            return button->rect();
        return button->titleRect().united(button->imageRect());
    }
    if (const auto* field = qobject_cast<const ui::TextField*>(widget))
        return field->textRect();
    if (qobject_cast<const ui::Switch*>(widget) || qobject_cast<const ui::SegmentedControl*>(widget) ||
        qobject_cast<const ui::CheckBox*>(widget))
        return widget->rect();
    return QRectF();
}

// Whether `widget` paints a panel of its own over what lies under it: a
// filled background, a visible layer, a picture, or the kit's dim layers of
// alerts, sheets, popovers and popups.
bool paintsPanel(const QWidget* widget)
{
    // The keyboard and its bar cover the screen's foot while a field edits.
    if (const auto* window = qobject_cast<const ui::Window*>(widget->parentWidget());
        window && window->inputDock() == widget)
        return true;
    if (widget->autoFillBackground() || widget->testAttribute(Qt::WA_StyledBackground))
        return true;
    if (const auto* view = qobject_cast<const ui::View*>(widget))
        return view->layer().isVisible();
    if (const auto* scroll = qobject_cast<const ui::ScrollView*>(widget))
        return scroll->layer().isVisible();
    if (const auto* button = qobject_cast<const ui::Button*>(widget))
        return button->layer().isVisible() || !button->backgroundImage(button->currentState()).isNull();
    return qobject_cast<const ui::ImageView*>(widget) || qobject_cast<const ui::ChoiceView*>(widget) ||
           qobject_cast<const ui::Overlay*>(widget) || qobject_cast<const ui::PopupPresentation*>(widget);
}

const ui::ScrollView* scrollHolder(const QWidget* widget)
{
    for (const QWidget* holder = widget->parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget()) {
        if (const auto* scroll = qobject_cast<const ui::ScrollView*>(holder))
            return scroll;
    }
    return nullptr;
}

// Where a label's text lies, kept per text, font, frame and line count:
// every settle of a test looks at the same labels again, and the server's
// data can be long (a list of thousands of characters to wrap).
QRectF labelArea(const ui::Label* label)
{
    static QHash<QString, QRectF> kept;
    const QString key = label->font().key() + QLatin1Char('|') + QString::number(label->width()) + QLatin1Char('x') +
                        QString::number(label->height()) + QLatin1Char('|') +
                        QString::number(label->numberOfLines()) + QLatin1Char('|') +
                        QString::number(int(label->textAlignment())) + QLatin1Char('|') + label->text();
    auto it = kept.constFind(key);
    if (it == kept.constEnd())
        it = kept.insert(key, labelTextArea(label).intersected(label->rect()));
    return *it;
}

struct Shown
{
    const QWidget* widget = nullptr;
    bool isLabel = false;
    // In window coordinates, cut to what a person sees of the widget.
    QRectF area;
    QRectF drawn;
};

std::optional<Shown> shown(const QWidget* widget, const QWidget* window)
{
    Shown item;
    item.widget = widget;
    QRectF area;
    QRectF drawn;
    if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
        if (label->text().trimmed().isEmpty() || label->isRichText())
            return std::nullopt;
        item.isLabel = true;
        area = drawn = labelArea(label);
    } else {
        area = controlArea(widget, false);
        drawn = controlArea(widget, true);
    }
    if (area.isEmpty())
        return std::nullopt;
    const QRectF seen = shownPartOf(widget);
    const QPointF origin = widget->mapTo(window, QPoint(0, 0));
    item.area = area.intersected(seen).translated(origin);
    item.drawn = drawn.intersected(seen).translated(origin);
    if (item.area.isEmpty())
        return std::nullopt;
    return item;
}

bool meet(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.width() > kTouching && both.height() > kTouching;
}

// The view on `widget`'s way up that is a child of `holder` (or the widget itself).
const QWidget* childOn(const QWidget* widget, const QWidget* holder)
{
    const QWidget* child = widget;
    while (child->parentWidget() != holder)
        child = child->parentWidget();
    return child;
}

// Whether `upper`, drawn after `lower`, lies over it in a panel of its own
// between the two (a sheet, a popover, an opaque bar): `lower` is hidden
// there, not overlapped.
bool hiddenUnderPanel(const QWidget* upper, const QWidget* holder, const QRectF& where, const QWidget* window)
{
    // A sheet or a drop-down list laid over the screen for one choice hides
    // what it covers while it is up.
    for (const QWidget* view = upper; view && view != holder; view = view->parentWidget()) {
        if (ui::isLaidOverScreen(view))
            return true;
    }
    for (const QWidget* view = upper->parentWidget(); view && view != holder; view = view->parentWidget()) {
        if (!paintsPanel(view))
            continue;
        const QRectF panel = QRectF(view->rect()).translated(view->mapTo(window, QPoint(0, 0)));
        if (panel.intersects(where))
            return true;
    }
    return false;
}

void judgePair(const Shown& a, const Shown& b, const QWidget* window, QStringList& faults)
{
    if (a.isLabel && b.isLabel)
        return; // labels of one view are the fit check's; of two views, the screen's design
    // A text over a control meets its title or picture; two controls meet by their faces.
    const QRectF aArea = b.isLabel ? a.drawn : a.area;
    const QRectF bArea = a.isLabel ? b.drawn : b.area;
    if (!meet(aArea, bArea))
        return;
    if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
        return;
    // Content scrolled under a fixed control moves on; reach sees the end come out.
    if (scrollHolder(a.widget) != scrollHolder(b.widget))
        return;
    QSet<const QWidget*> aUp;
    for (const QWidget* view = a.widget; view; view = view->parentWidget())
        aUp.insert(view);
    const QWidget* holder = b.widget->parentWidget();
    while (holder && !aUp.contains(holder))
        holder = holder->parentWidget();
    if (!holder)
        return;
    const QObjectList& order = holder->children();
    const bool aFirst = order.indexOf(childOn(a.widget, holder)) < order.indexOf(childOn(b.widget, holder));
    const Shown& lower = aFirst ? a : b;
    const Shown& upper = aFirst ? b : a;
    const QRectF where = aArea.intersected(bArea);
    if (hiddenUnderPanel(upper.widget, holder, where, window))
        return;
    faults << describe(upper.widget) + QStringLiteral(" is drawn over ") + describe(lower.widget);
}

// " in TRVFooViewController": the screen or cell class nearest above.
QString holderName(const QWidget* widget)
{
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        const QString name = QString::fromLatin1(holder->metaObject()->className());
        if (name.startsWith(QLatin1String("TRV")) || name.endsWith(QLatin1String("Sheet")))
            return QStringLiteral(" in ") + name;
    }
    return QString();
}

bool inRefreshControl(const QWidget* widget, const QWidget* stop)
{
    for (const QWidget* view = widget; view && view != stop; view = view->parentWidget()) {
        if (qobject_cast<const ui::RefreshControl*>(view))
            return true;
    }
    return false;
}

bool drawsSomething(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const ui::Label*>(widget))
        return !label->text().trimmed().isEmpty();
    if (const auto* button = qobject_cast<const ui::Button*>(widget))
        return !controlArea(button, false).isEmpty();
    return qobject_cast<const ui::TextField*>(widget) || qobject_cast<const ui::TextView*>(widget) ||
           !controlArea(widget, false).isEmpty();
}

// The last thing of a scroll view's content, in content coordinates, and
// what it is: the last row of a list, the last item of a grid, the lowest
// text or control of a table's footer or of a scroll view of controls.
struct LastThing
{
    QRectF rect;
    QString what;
};

void lowestDrawn(const ui::ScrollView* scroll, const QWidget* within, LastThing& last)
{
    const QWidget* content = scroll->contentView();
    for (const QWidget* widget : within->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(content) || inRefreshControl(widget, content))
            continue;
        // Inside a list within the content, the list's frame stands for its rows.
        if (scrollHolder(widget) != scroll)
            continue;
        if (!drawsSomething(widget) && !qobject_cast<const ui::ScrollView*>(widget))
            continue;
        const QRectF frame(widget->mapTo(content, QPoint(0, 0)), widget->size());
        if (frame.isEmpty() || frame.bottom() <= last.rect.bottom())
            continue;
        last.rect = frame;
        last.what = describe(widget);
    }
}

std::optional<LastThing> lastThing(const ui::ScrollView* scroll)
{
    LastThing last;
    if (const auto* table = qobject_cast<const ui::TableView*>(scroll)) {
        for (int section = table->numberOfSections() - 1; section >= 0; --section) {
            if (const int rows = table->numberOfRows(section); rows > 0) {
                last.rect = table->rectForRow(ui::IndexPath{section, rows - 1});
                last.what = QStringLiteral("row %1 of section %2").arg(rows - 1).arg(section);
                break;
            }
        }
        if (QWidget* footer = table->tableFooterView(); footer && footer->isVisibleTo(table))
            lowestDrawn(table, footer, last);
    } else if (const auto* grid = qobject_cast<const ui::CollectionView*>(scroll)) {
        for (int section = grid->numberOfSections() - 1; section >= 0; --section) {
            if (const int items = grid->numberOfItems(section); items > 0) {
                last.rect = grid->rectForItem(ui::IndexPath{section, items - 1});
                last.what = QStringLiteral("item %1 of section %2").arg(items - 1).arg(section);
                break;
            }
        }
    } else {
        lowestDrawn(scroll, scroll->contentView(), last);
    }
    if (last.rect.isEmpty())
        return std::nullopt;
    return last;
}

QString scrollEndOutOfReach(const ui::ScrollView* scroll, const QWidget* window)
{
    const std::optional<LastThing> last = lastThing(scroll);
    if (!last)
        return QString();
    // Scrolled to its end: the content stands at the greatest offset.
    const QPointF offset = scroll->contentOffset();
    const QRectF atEnd = last->rect.translated(-offset.x(), -scroll->maximumOffset().y());
    const QRectF seen = shownPartOf(scroll);
    const qreal left = qMax<qreal>(atEnd.left(), seen.left());
    const qreal right = qMin<qreal>(atEnd.right(), seen.right());
    if (right - left < 2 * kTouching)
        return QString(); // beside the view, on another page of a sideways scroll
    const QString where = QString::fromLatin1(scroll->metaObject()->className()) + QStringLiteral(" '") +
                          scroll->objectName() + QLatin1Char('\'') + holderName(scroll);
    if (atEnd.bottom() > scroll->height() + kTouching)
        return QStringLiteral("%1 scrolls to its end with its last part (%2) %3 px below its foot")
            .arg(where, last->what)
            .arg(qCeil(atEnd.bottom() - scroll->height()));
    const qreal y = atEnd.bottom() - kTouching;
    for (const qreal x : {left + kTouching, (left + right) / 2, right - kTouching}) {
        const QPoint at = scroll->mapTo(window, QPoint(qFloor(x), qFloor(y)));
        const QWidget* hit = window->childAt(at);
        if (hit == scroll || (hit && scroll->isAncestorOf(hit)))
            continue;
        // A sheet up over the screen's foot goes again once chosen: the foot
        // is judged without it.
        bool passing = false;
        for (const QWidget* view = hit; view && !passing; view = view->parentWidget())
            passing = ui::isLaidOverScreen(view);
        if (passing)
            continue;
        return QStringLiteral("%1 scrolls to its end with its last part (%2) under %3")
            .arg(where, last->what,
                 hit ? QString::fromLatin1(hit->metaObject()->className()) + QStringLiteral(" '") + hit->objectName() +
                           QLatin1Char('\'')
                     : QStringLiteral("the window's edge"));
    }
    return QString();
}

// What a caption or its neighbour draws on its line, in window coordinates.
struct DrawnOnLine
{
    const QWidget* widget = nullptr;
    QRectF area;
    bool caption = false;
};

// A button that draws only its title: a link that goes on with the sentence before it.
bool isLink(const ui::Button* button)
{
    return !button->currentTitle().trimmed().isEmpty() && button->imageRect().isEmpty() &&
           !button->layer().isVisible() && button->backgroundImage(button->currentState()).isNull();
}

// A label's line from its first to its last drawn letter: blanks at its ends draw nothing.
QRectF drawnLetters(const ui::Label* label)
{
    QRectF area = labelArea(label);
    const QString text = label->text();
    if (label->numberOfLines() != 1 || text.contains(QLatin1Char('\n')) || area.isEmpty())
        return area;
    const auto [first, last] = lettersBetweenBlanks(text);
    const QFont font = label->font();
    const qreal start = area.left() + ui::textAdvance(text.left(first), font);
    const qreal end = area.left() + ui::textAdvance(text.left(last), font);
    return QRectF(QPointF(qMax(area.left(), start), area.top()), QPointF(qMin(area.right(), end), area.bottom()));
}

// Where a field draws its text, or its hint while empty: a field with
// neither still starts its typing there.
QRectF drawnFieldText(const ui::TextField* field)
{
    const QRectF room = field->textRect();
    const bool empty = field->text().isEmpty();
    const QString shown = empty ? field->placeholderText() : field->text();
    const QFont font = empty ? field->placeholderFont() : field->font();
    const qreal width = qMin<qreal>(shown.isEmpty() ? 0 : ui::textAdvance(shown, font), room.width());
    qreal left = room.left();
    if (field->alignment() & Qt::AlignRight)
        left = room.right() - width;
    else if (field->alignment() & Qt::AlignHCenter)
        left = room.left() + (room.width() - width) / 2;
    return QRectF(left, room.top(), width, room.height());
}

std::optional<DrawnOnLine> drawnOnLine(const QWidget* widget, const QWidget* window, const QString& table)
{
    DrawnOnLine item;
    item.widget = widget;
    QRectF area;
    if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
        const QString text = label->text().trimmed();
        if (text.isEmpty() || label->isRichText())
            return std::nullopt;
        // A mark of no letter or digit (a required field's "*", an arrow) belongs
        // to the caption or the control it stands by; it names nothing and is no value.
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            return std::nullopt;
        area = drawnLetters(label);
        item.caption = isApplicationText(label->text(), table);
    } else if (const auto* field = qobject_cast<const ui::TextField*>(widget)) {
        area = drawnFieldText(field);
    } else {
        area = controlArea(widget, false);
        if (area.isEmpty())
            return std::nullopt;
    }
    const QRectF seen = shownPartOf(widget);
    if (seen.isEmpty())
        return std::nullopt;
    // A zero-wide place (an empty field's start of typing) keeps its place when cut.
    area = area.width() > 0 ? area.intersected(seen)
                            : QRectF(area.left(), qMax(area.top(), seen.top()), 0,
                                     qMin(area.bottom(), seen.bottom()) - qMax(area.top(), seen.top()));
    if (area.height() <= 0)
        return std::nullopt;
    item.area = area.translated(widget->mapTo(window, QPoint(0, 0)));
    return item;
}

// How far `other` lies beside `caption` on its line (less than 0 where the
// two run into each other), or nothing where it is not beside it: on
// another line, or one over the other rather than side by side.
std::optional<qreal> besideGap(const QRectF& caption, const QRectF& other)
{
    const qreal shared = qMin(caption.bottom(), other.bottom()) - qMax(caption.top(), other.top());
    if (shared < 0.4 * qMin(caption.height(), other.height()))
        return std::nullopt;
    const qreal captionMiddle = caption.center().x();
    const qreal otherMiddle = other.center().x();
    if (otherMiddle >= caption.left() && otherMiddle <= caption.right())
        return std::nullopt;
    if (captionMiddle >= other.left() && captionMiddle <= other.right())
        return std::nullopt;
    return otherMiddle > captionMiddle ? other.left() - caption.right() : caption.left() - other.right();
}

// Whether one of two widgets lies in a panel of its own over the other (a
// sheet over a form): the one below is hidden there, not beside it.
bool partedByPanel(const QWidget* a, const QWidget* b, const QRectF& where, const QWidget* window)
{
    QSet<const QWidget*> aUp;
    for (const QWidget* view = a; view; view = view->parentWidget())
        aUp.insert(view);
    const QWidget* holder = b->parentWidget();
    while (holder && !aUp.contains(holder))
        holder = holder->parentWidget();
    if (!holder)
        return true;
    const QObjectList& order = holder->children();
    const bool aFirst = order.indexOf(childOn(a, holder)) < order.indexOf(childOn(b, holder));
    return hiddenUnderPanel(aFirst ? b : a, holder, where, window);
}

void judgeCaption(const DrawnOnLine& caption, const DrawnOnLine& other, const QWidget* window, QStringList& faults)
{
    const std::optional<qreal> gap = besideGap(caption.area, other.area);
    if (!gap)
        return;
    const bool after = other.area.center().x() > caption.area.center().x();
    const bool joined = after && continuesSentence(caption.widget, other.widget);
    const qreal needed = joined ? 0 : kCaptionGap;
    if (*gap + 0.5 >= needed)
        return;
    if (caption.widget->isAncestorOf(other.widget) || other.widget->isAncestorOf(caption.widget))
        return;
    if (scrollHolder(caption.widget) != scrollHolder(other.widget))
        return;
    const QRectF between = caption.area.united(other.area);
    if (partedByPanel(caption.widget, other.widget, between, window))
        return;
    faults << describe(caption.widget) +
                  (*gap < -0.5 ? QStringLiteral(" runs %1 px into ").arg(qCeil(-*gap))
                               : QStringLiteral(" keeps %1 px from ").arg(qFloor(qMax<qreal>(0, *gap)))) +
                  describe(other.widget) + QStringLiteral(", needs %1").arg(needed);
}

} // namespace screen_layout

bool drawsOwnPanel(const QWidget* widget) { return screen_layout::paintsPanel(widget); }

// A colon parts a caption from the value after it as the region writes them;
// a link after a text goes on with its sentence ("注册即视为同意" "澜迅用户协议"),
// as a word of it.
std::pair<qsizetype, qsizetype> lettersBetweenBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    qsizetype last = text.size();
    while (last > first && text.at(last - 1).isSpace())
        --last;
    return {first, last};
}

bool continuesSentence(const QWidget* text, const QWidget* next)
{
    const auto* label = qobject_cast<const ui::Label*>(text);
    if (!label || label->isRichText())
        return false;
    const QString words = label->text().trimmed();
    if (words.endsWith(QLatin1Char(':')) || words.endsWith(QChar(0xFF1A)))
        return true;
    const auto* link = qobject_cast<const ui::Button*>(next);
    return link && screen_layout::isLink(link);
}

QStringList controlsDrawnOver(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    QList<screen_layout::Shown> items;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (std::optional<screen_layout::Shown> item = screen_layout::shown(widget, window))
            items.append(*item);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (qsizetype j = i + 1; j < items.size(); ++j)
            screen_layout::judgePair(items.at(i), items.at(j), window, faults);
    }
    return faults;
}

QStringList scrollEndsOutOfReach(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    for (const ui::ScrollView* scroll : window->findChildren<ui::ScrollView*>()) {
        if (!scroll->isVisible() || !scroll->isScrollEnabled() || scroll->isPagingEnabled())
            continue;
        // Only a view a person can touch now can be scrolled: not one under an alert or a sheet.
        const QRectF seen = shownPartOf(scroll);
        if (seen.isEmpty() || !ui::user::isReachable(scroll, seen.center().toPoint()))
            continue;
        if (const QString fault = screen_layout::scrollEndOutOfReach(scroll, window); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}

QStringList captionsTooClose(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    const QString table = textTableOfRegion();
    QList<screen_layout::DrawnOnLine> items;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (std::optional<screen_layout::DrawnOnLine> item = screen_layout::drawnOnLine(widget, window, table))
            items.append(*item);
    }
    for (const screen_layout::DrawnOnLine& caption : std::as_const(items)) {
        if (!caption.caption)
            continue;
        for (const screen_layout::DrawnOnLine& other : std::as_const(items)) {
            if (other.widget != caption.widget)
                screen_layout::judgeCaption(caption, other, window, faults);
        }
    }
    return faults;
}
