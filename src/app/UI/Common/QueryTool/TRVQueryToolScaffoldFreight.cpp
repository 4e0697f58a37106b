// The three lists of a freight query, which the scaffold serves for the
// freight screen of every region.
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "core/Screen.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

// The default band carries only the title; a screen that wants more in it, such as a clear button,
// overrides this.
QWidget* TRVQueryToolScaffold::FreightLists::historyHeader(int width, int height, const QRect& labelRect)
{
    return sectionHeader(width, height, labelRect, TRVLocalizedString("历史查询"));
}

int TRVQueryToolScaffold::FreightLists::conditionRowHeight(int) const { return FreightRowHeight; }

// Adds up the rows as they measure now, so a grown row counts at once: rows of 44, 61 and 44 give
// 149. Without a FreightLists the loop does not run and the height is 0.
int TRVQueryToolScaffold::freightFormHeight() const
{
    int height = 0;
    for (int row = 0; m_freight && row < m_freight->conditionRowCount(); ++row)
        height += m_freight->conditionRowHeight(row);
    return height;
}

// Needs freightLists to have run, because it uses the list pointers directly. With a content
// height of 500, a form of 132, `infoHeight` 36 and `footHeight` 56, the lower lists start at 168
// and are 276 tall.
void TRVQueryToolScaffold::layoutFreightLists(ui::Button* info, int infoHeight, int footHeight)
{
    const int width = ui::Screen::contentBounds().width();
    const int height = ui::Screen::contentBounds().height();
    const int formHeight = freightFormHeight();
    m_freightViews.conditions->setGeometry(0, 0, width, formHeight);
    // Leaves 3 points free above and below the control within its band, and 10 at the right edge.
    placeInfoButton(info, width - 10, formHeight + 3, infoHeight - 6);
    const int listTop = formHeight + infoHeight;
    const QRect listFrame(0, listTop, width, height - listTop - footHeight);
    // The answer and the history share one frame, so swapping one for the other needs no new
    // layout.
    m_freightViews.results->setGeometry(listFrame);
    m_freightViews.history->setGeometry(listFrame);
}

TRVQueryToolScaffold::FreightListViews TRVQueryToolScaffold::freightLists(QWidget* root, FreightLists* lists,
                                                                          int historyRowHeight)
{
    // Only the pointer is kept, so `lists` must stay alive for as long as the tables ask for rows.
    m_freight = lists;
    m_historyRowHeight = historyRowHeight;
    m_freightViews.conditions = list(root, QStringLiteral("queryConditionsTV"), this, this);
    m_freightViews.results = list(root, QStringLiteral("queryResultsTV"), this, this);
    m_freightViews.results->hide();
    m_freightViews.history = list(root, QStringLiteral("queryHistoryTV"), this, this);
    // A history row is measured by making it: only those that show are made.
    m_freightViews.history->setEstimatedRowHeight(historyRowHeight);
    return m_freightViews;
}

// Text and height are both set before the reload, since heightForRow and cellForRow read them
// separately. Three lines with an `extraHeight` of 10 make a row of 73. The list is not unhidden
// here; that is left to the caller.
void TRVQueryToolScaffold::showFreightAnswer(const QString& answer, int extraHeight)
{
    m_freightAnswer = answer;
    m_freightAnswerHeight = AnswerLineHeight * TRVQueryToolRules::answerLineCount(answer) + extraHeight;
    if (m_freightViews.results)
        m_freightViews.results->reloadData();
}

int TRVQueryToolScaffold::numberOfRows(ui::TableView* table, int)
{
    if (!m_freight)
        return 0;
    if (table == m_freightViews.conditions)
        return m_freight->conditionRowCount();
    // One row even while the answer is still empty.
    if (table == m_freightViews.results)
        return 1;
    return m_freight->historyRowCount();
}

int TRVQueryToolScaffold::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_freightViews.conditions)
        return m_freight ? m_freight->conditionRowHeight(path.row) : FreightRowHeight;
    if (table == m_freightViews.results)
        return m_freightAnswerHeight;
    // The row is built just to be measured and built again in cellForRow, so historyCell must give
    // the same result both times and have no side effects. A row outside the history gets the
    // plain height.
    if (m_freight && path.row >= 0 && path.row < m_freight->historyRowCount())
        return rowHeightOf(m_freight->historyCell(path.row));
    return m_historyRowHeight;
}

int TRVQueryToolScaffold::heightForHeader(ui::TableView* table, int)
{
    // The zero height goes with the null view that viewForHeader returns for the conditions.
    return table == m_freightViews.conditions ? 0 : FreightHeaderHeight;
}

QWidget* TRVQueryToolScaffold::viewForHeader(ui::TableView* table, int)
{
    if (!m_freight || table == m_freightViews.conditions)
        return nullptr;
    const int width = table->width();
    const QRect labelRect(20, 0, width - 20, FreightHeaderHeight);
    if (table == m_freightViews.results)
        return sectionHeader(width, FreightHeaderHeight, labelRect, TRVLocalizedString("查询结果"));
    return m_freight->historyHeader(width, FreightHeaderHeight, labelRect);
}

ui::TableViewCell* TRVQueryToolScaffold::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (!m_freight)
        return plainCell(table->width(), FreightRowHeight);
    if (table == m_freightViews.conditions)
        return m_freight->conditionCell(path.row);
    // Uses the height that heightForRow reports, so the lines are fitted to the real row.
    if (table == m_freightViews.results)
        return answerCell(table->width(), m_freightAnswerHeight, m_freightAnswer);
    return m_freight->historyCell(path.row);
}

void TRVQueryToolScaffold::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (!m_freight)
        return;
    // m_screen is a QPointer and turns null when the screen is destroyed.
    if (m_screen)
        m_screen->endEditing();
    if (table == m_freightViews.history) {
        // The row is checked against the current count, so historySelected is handed only rows
        // that exist. Taps on the answer do nothing beyond ending the typing.
        if (path.row >= 0 && path.row < m_freight->historyRowCount())
            m_freight->historySelected(path.row);
    } else if (table == m_freightViews.conditions) {
        m_freight->conditionSelected(path.row);
    }
}
