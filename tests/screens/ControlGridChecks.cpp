#include "ControlGridChecks.h"

#include "TextFitTestSupport.h"

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "core/Font.h"
#include "scroll/ScrollView.h"
#include "table/TableViewCell.h"

#include <QHash>
#include <QWidget>

#include <algorithm>

namespace control_grid {

// One option control as the window shows it.
struct Option
{
    const QWidget* widget = nullptr;
    QRect frame; // in window coordinates
    const QWidget* form = nullptr;
    QString look;
};

// Which option controls are alike: framed buttons of one class, title size,
// corners and border (the selected one differs only in colour), or check
// boxes of one class and height. A stepper's square "+" or a filled submit
// button is of another look than the options beside it.
QString lookOf(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
        const ui::Layer& layer = button->layer();
        if (layer.borderWidth <= 0 || button->currentTitle().trimmed().isEmpty())
            return {};
        return QStringLiteral("%1|%2|%3|%4")
            .arg(QString::fromLatin1(widget->metaObject()->className()))
            .arg(ui::Font::size(button->font()))
            .arg(layer.cornerRadius)
            .arg(layer.borderWidth);
    }
    if (qobject_cast<const ui::CheckBox*>(widget))
        return QStringLiteral("%1|%2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(widget->height());
    return {};
}

// The form a control stands in: the list or scroll view that holds it, else the window.
const QWidget* formOf(const QWidget* widget)
{
    for (const QWidget* holder = widget->parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget()) {
        if (qobject_cast<const ui::ScrollView*>(holder))
            return holder;
    }
    return widget->window();
}

const ui::TableViewCell* cellOf(const QWidget* widget)
{
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        if (const auto* cell = qobject_cast<const ui::TableViewCell*>(holder))
            return cell;
    }
    return nullptr;
}

// Two rows of a list (the same cell repeated, one item each) are items, not a grid's rows.
bool itemsOfAList(const Option& a, const Option& b)
{
    const ui::TableViewCell* first = cellOf(a.widget);
    const ui::TableViewCell* second = cellOf(b.widget);
    return first && second && first != second &&
           qstrcmp(first->metaObject()->className(), second->metaObject()->className()) == 0;
}

QString describe(const Option& option)
{
    QString text;
    if (const auto* button = qobject_cast<const ui::Button*>(option.widget))
        text = button->currentTitle();
    else if (const auto* box = qobject_cast<const ui::CheckBox*>(option.widget))
        text = box->text();
    return describeShownText(option.widget, text);
}

QList<Option> shownOptions(QWidget* window)
{
    QList<Option> options;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !isPartlyShown(widget))
            continue;
        const QString look = lookOf(widget);
        if (look.isEmpty())
            continue;
        options.append({widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()), formOf(widget), look});
    }
    return options;
}

// Two options share a row where they share most of their height: a column of
// options whose frames share a border line (a list of choices) are rows of one each.
bool sideBySide(const QRect& a, const QRect& b)
{
    const int shared = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) + 1;
    return 2 * shared > qMin(a.height(), b.height());
}

bool overColumn(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }

// The rows of alike options of one form, each from left to right, from the top down.
QList<QList<Option>> rowsOf(const QList<Option>& options)
{
    QList<QList<Option>> rows;
    for (const Option& option : options) {
        auto row = std::find_if(rows.begin(), rows.end(), [&option](const QList<Option>& row) {
            const Option& first = row.first();
            return first.form == option.form && first.look == option.look && sideBySide(first.frame, option.frame) &&
                   !itemsOfAList(first, option);
        });
        if (row == rows.end())
            rows.append({option});
        else
            row->append(option);
    }
    for (QList<Option>& row : rows)
        std::sort(row.begin(), row.end(), [](const Option& a, const Option& b) { return a.frame.left() < b.frame.left(); });
    std::sort(rows.begin(), rows.end(),
              [](const QList<Option>& a, const QList<Option>& b) { return a.first().frame.top() < b.first().frame.top(); });
    return rows;
}

void judgeRow(const QList<Option>& row, QStringList& faults)
{
    const Option& first = row.first();
    for (const Option& other : row.mid(1)) {
        if (other.frame.top() != first.frame.top() || other.frame.bottom() != first.frame.bottom())
            faults << QStringLiteral("%1 stands at y %2 to %3, out of line with %4 beside it at y %5 to %6")
                          .arg(describe(other))
                          .arg(other.frame.top())
                          .arg(other.frame.bottom() + 1)
                          .arg(describe(first))
                          .arg(first.frame.top())
                          .arg(first.frame.bottom() + 1);
    }
}

// The row of the same grid under `upper`: the next row down of its form and
// look, no farther below it than two of its controls' heights.
const QList<Option>* rowUnder(const QList<QList<Option>>& rows, qsizetype upper)
{
    const Option& top = rows.at(upper).first();
    for (qsizetype i = upper + 1; i < rows.size(); ++i) {
        const Option& next = rows.at(i).first();
        if (next.form != top.form || next.look != top.look || itemsOfAList(top, next))
            continue;
        if (next.frame.top() - top.frame.bottom() > 2 * top.frame.height())
            return nullptr;
        return &rows.at(i);
    }
    return nullptr;
}

void judgeColumns(const QList<Option>& upper, const QList<Option>& lower, QStringList& faults)
{
    for (qsizetype i = 0; i < upper.size(); ++i) {
        const Option& above = upper.at(i);
        for (qsizetype j = 0; j < lower.size(); ++j) {
            const Option& below = lower.at(j);
            if (!overColumn(above.frame, below.frame))
                continue;
            if (below.frame.left() != above.frame.left()) {
                faults << QStringLiteral("%1 begins at x %2, out of line with %3 above it at x %4")
                              .arg(describe(below))
                              .arg(below.frame.left())
                              .arg(describe(above))
                              .arg(above.frame.left());
                continue;
            }
            // A row ends where its last option ends, ragged as a line of words
            // does; a column with more beside it keeps its width.
            const bool rowEnds = i == upper.size() - 1 || j == lower.size() - 1;
            if (!rowEnds && below.frame.right() != above.frame.right())
                faults << QStringLiteral("%1 ends at x %2, out of line with %3 above it ending at x %4")
                              .arg(describe(below))
                              .arg(below.frame.right() + 1)
                              .arg(describe(above))
                              .arg(above.frame.right() + 1);
        }
    }
}

} // namespace control_grid

QStringList controlsOutOfLine(QWidget* window)
{
    using namespace control_grid;
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    const QList<QList<Option>> rows = rowsOf(shownOptions(window));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A lone control is no grid's row.
        if (rows.at(i).size() < 2)
            continue;
        judgeRow(rows.at(i), faults);
        const QList<Option>* under = rowUnder(rows, i);
        if (under && under->size() >= 2)
            judgeColumns(rows.at(i), *under, faults);
    }
    return faults;
}
