// The touches of a table: selection, editing, swipe to delete.
#include "table/TableView.h"

#include "TextLookup.h"
#include "controls/Button.h"
#include "core/Font.h"
#include "core/MousePress.h"
#include "core/TextMeasure.h"
#include "table/TableViewCell.h"

#include <QMouseEvent>

namespace ui {

// Press and release on the content view are consumed here and never reach ScrollView, while moves
// and events of other objects go on to it. A press only marks the row; the tap happens on release,
// and only if the finger is still inside that row. Both positions are the content view's own, so
// they match rectForRow without adding the scroll offset.
bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != contentView())
        return ScrollView::eventFilter(watched, event);
    if (isPress(event)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressed.reset();
        // A touch anywhere closes a row that shows its delete button, and does nothing else.
        m_pressClosedSwipe = m_swiped.has_value();
        if (m_pressClosedSwipe) {
            closeSwipe();
            return true;
        }
        m_pressed = indexPathForRowAt(mouse->position().toPoint());
        if (m_pressed) {
            if (TableViewCell* cell = m_visible.value(*m_pressed))
                cell->setHighlighted(true);
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const std::optional<IndexPath> pressed = m_pressed;
        m_pressed.reset();
        // The flag outlives the press so that the release ending the same touch is swallowed too.
        if (m_pressClosedSwipe) {
            m_pressClosedSwipe = false;
            return true;
        }
        if (!pressed)
            return true;
        // The highlight goes even when the finger has left the row, where no tap follows.
        if (TableViewCell* cell = m_visible.value(*pressed))
            cell->setHighlighted(false);
        if (rectForRow(*pressed).contains(mouse->position().toPoint()))
            tapRow(*pressed);
        return true;
    }
    return ScrollView::eventFilter(watched, event);
}

// Keeps m_selected and the cell on screen in step. A row without a visible cell changes only in
// the set. The delegate hears nothing from here: tapRow tells it, while selectRow, deselectRow and
// setEditing change the selection silently.
void TableView::setSelectedState(const IndexPath& path, bool selected)
{
    if (selected)
        m_selected.insert(path);
    else
        m_selected.remove(path);
    if (TableViewCell* cell = m_visible.value(path))
        cell->setSelected(selected);
}

void TableView::tapRow(const IndexPath& path)
{
    TableViewDelegate* delegate = m_delegate.get();
    bool multiple = m_allowsMultipleSelection;
    // While editing, m_allowsSelection has no say. With only m_allowsSelectionDuringEditing set,
    // rows are chosen one at a time; m_allowsMultipleDuringEditing is enough by itself to allow
    // several.
    if (m_editing) {
        if (!m_allowsMultipleDuringEditing && !m_allowsSelectionDuringEditing)
            return;
        multiple = m_allowsMultipleDuringEditing;
    } else if (!m_allowsSelection) {
        return;
    }
    if (multiple) {
        // With multiple selection a tap toggles the row; other rows keep their state.
        const bool selected = !m_selected.contains(path);
        setSelectedState(path, selected);
        if (delegate) {
            if (selected)
                delegate->didSelectRow(this, path);
            else
                delegate->didDeselectRow(this, path);
        }
        return;
    }
    // A copy, because setSelectedState removes entries from m_selected while the loop runs.
    const QList<IndexPath> previous(m_selected.cbegin(), m_selected.cend());
    for (const IndexPath& other : previous) {
        if (other == path)
            continue;
        setSelectedState(other, false);
        if (delegate)
            delegate->didDeselectRow(this, other);
    }
    // Tapping the row already selected leaves it selected and tells the delegate again.
    setSelectedState(path, true);
    if (delegate)
        delegate->didSelectRow(this, path);
}

void TableView::selectRow(const IndexPath& path, bool animated, ScrollPosition position)
{
    if (!isValid(path))
        return;
    const bool multiple = m_editing ? m_allowsMultipleDuringEditing : m_allowsMultipleSelection;
    if (!multiple) {
        const QList<IndexPath> previous(m_selected.cbegin(), m_selected.cend());
        for (const IndexPath& other : previous)
            setSelectedState(other, false);
    }
    setSelectedState(path, true);
    if (position != ScrollPosition::None)
        scrollToRow(path, position, animated);
}

void TableView::deselectRow(const IndexPath& path, bool) { setSelectedState(path, false); }

std::optional<IndexPath> TableView::indexPathForSelectedRow() const
{
    // With several rows selected this is the first in IndexPath order, not the one chosen first.
    const QList<IndexPath> rows = indexPathsForSelectedRows();
    return rows.isEmpty() ? std::nullopt : std::optional<IndexPath>(rows.first());
}

QList<IndexPath> TableView::indexPathsForSelectedRows() const
{
    QList<IndexPath> rows(m_selected.cbegin(), m_selected.cend());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TableView::setEditing(bool editing, bool)
{
    // Comes before the comparison, so setting the mode the table already has still closes an open
    // row.
    closeSwipe();
    if (m_editing == editing)
        return;
    m_editing = editing;
    // The rows chosen before belong to the other mode.
    const QList<IndexPath> previous(m_selected.cbegin(), m_selected.cend());
    for (const IndexPath& path : previous)
        setSelectedState(path, false);
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it)
        applyCellState(it.value(), it.key());
    // The rows' content is narrower (or wider again) by the editing control: a
    // row whose height follows its texts is measured anew at its new width.
    computeLayout();
    // Places the rows by the heights computeLayout has just worked out, so it has to follow it.
    layoutVisible();
}

// --- swipe to delete ---

bool TableView::canSwipe(const IndexPath& path) const
{
    // The data source is asked first and can refuse the row; only then may the delegate refuse by
    // answering another style than Delete. Without a delegate an editable row can be swiped.
    if (m_editing || !isValid(path) || !m_dataSource)
        return false;
    if (!m_dataSource->canEditRow(const_cast<TableView*>(this), path))
        return false;
    const EditingStyle style = m_delegate ? m_delegate->editingStyleForRow(const_cast<TableView*>(this), path)
                                          : EditingStyle::Delete;
    return style == EditingStyle::Delete;
}

bool TableView::canDrag(Qt::Orientation orientation, QPoint pos) const
{
    if (orientation == Qt::Vertical)
        return ScrollView::canDrag(orientation, pos);
    // The drag's position is relative to the visible area, so the scroll offset is added to find
    // the row in the content.
    const auto path = indexPathForRowAt(pos + contentOffset().toPoint());
    if (!path)
        return false;
    if (TableViewCell* cell = m_visible.value(*path); cell && cell->takesHorizontalDrags())
        return true;
    // An open row can be dragged even if canSwipe would now refuse it, so it can still be pushed
    // shut.
    return canSwipe(*path) || m_swiped == path;
}

Button* TableView::deleteConfirmationButton() const { return m_swiped ? m_deleteButton.data() : nullptr; }

void TableView::dragStarted(Qt::Orientation orientation, QPoint pos)
{
    // Cleared before any return, since dragMoved and dragEnded choose between cell, swipe and
    // scrolling by these two.
    m_swipeDrag = false;
    m_cellDrag = nullptr;
    if (m_pressed) {
        if (TableViewCell* cell = m_visible.value(*m_pressed))
            cell->setHighlighted(false);
        // Once the touch is a drag, its release must not count as a tap; eventFilter taps nothing
        // without a pressed row.
        m_pressed.reset();
    }
    if (orientation == Qt::Vertical) {
        closeSwipe();
        ScrollView::dragStarted(orientation, pos);
        return;
    }
    const auto path = indexPathForRowAt(pos + contentOffset().toPoint());
    if (!path)
        return;
    if (m_swiped && m_swiped != path)
        closeSwipe();
    if (TableViewCell* cell = m_visible.value(*path); cell && cell->takesHorizontalDrags()) {
        m_cellDrag = cell;
        m_cellDragDx = 0;
        return;
    }
    m_swipeDrag = true;
    m_swipeCandidate = path;
    TableViewCell* cell = m_visible.value(*path);
    // An open row goes on from where it stands instead of jumping back to 0.
    m_swipeStart = cell ? cell->swipeOffset() : 0;
}

void TableView::dragMoved(QPoint translation)
{
    if (m_cellDrag) {
        m_cellDragDx = translation.x();
        m_cellDrag->horizontalDragMoved(m_cellDragDx);
        return;
    }
    if (!m_swipeDrag) {
        ScrollView::dragMoved(translation);
        return;
    }
    TableViewCell* cell = m_swipeCandidate ? m_visible.value(*m_swipeCandidate) : nullptr;
    if (!cell)
        return;
    // Dragging left gives a negative x and so a larger offset. In a table 375 wide the limit is
    // 225: from 0, a move of -100 gives 100, -300 gives 225, and 40 to the right stays at 0.
    cell->setSwipeOffset(qBound(0, m_swipeStart - translation.x(), width() * 3 / 5));
}

void TableView::dragEnded()
{
    if (QPointer<TableViewCell> cell = m_cellDrag) {
        m_cellDrag = nullptr;
        cell->horizontalDragEnded(m_cellDragDx);
        return;
    }
    if (!m_swipeDrag) {
        ScrollView::dragEnded();
        return;
    }
    m_swipeDrag = false;
    const auto path = m_swipeCandidate;
    m_swipeCandidate.reset();
    TableViewCell* cell = path ? m_visible.value(*path) : nullptr;
    if (!cell)
        return;
    // Open when dragged past half of the delete button's width.
    const QString title = m_delegate ? m_delegate->titleForDeleteConfirmation(this, *path)
                                     : platform::lookUpText(QStringLiteral("删除"));
    // The same sum as in openSwipe, so the threshold fits the button shown. A title 34.2 wide
    // gives 35 + 30 = 65, and half is 32 in whole numbers: an offset of 33 opens the row, 32 shuts
    // it.
    const int buttonWidth = qCeil(measureText(title, Font::system(17)).width()) + 30;
    if (cell->swipeOffset() > buttonWidth / 2) {
        openSwipe(*path);
    } else {
        cell->setSwipeOffset(0);
        if (m_swiped == path)
            closeSwipe();
    }
}

void TableView::openSwipe(const IndexPath& path)
{
    TableViewCell* cell = m_visible.value(path);
    if (!cell)
        return;
    if (m_swiped && m_swiped != path)
        closeSwipe();
    // False when the row was already open and is merely dragged again, so the delegate hears
    // willBeginEditingRow once per opening.
    const bool fresh = !m_swiped;
    m_swiped = path;
    if (fresh && m_delegate)
        m_delegate->willBeginEditingRow(this, path);
    const QString title = m_delegate ? m_delegate->titleForDeleteConfirmation(this, path)
                                     : platform::lookUpText(QStringLiteral("删除"));
    // The button is a child of the cell it belongs to, so another cell needs a new one.
    if (!m_deleteButton || m_deleteButton->parentWidget() != cell) {
        if (m_deleteButton)
            m_deleteButton->deleteLater();
        auto* button = new Button(Button::Type::Custom, cell);
        button->setObjectName(QStringLiteral("deleteConfirmationButton"));
        button->setBackgroundColor(QColor(255, 59, 48));
        button->setTitleColor(Qt::white);
        button->setFont(Font::system(17));
        connect(button, &Button::clicked, this, &TableView::commitDelete);
        m_deleteButton = button;
    }
    m_deleteButton->setTitle(title);
    const int buttonWidth = qCeil(measureText(title, Font::system(17)).width()) + 30;
    m_deleteButton->setGeometry(cell->width() - buttonWidth, 0, buttonWidth, cell->height());
    m_deleteButton->show();
    m_deleteButton->raise();
    // Settles the row at exactly the button's width, however far it was dragged.
    cell->setSwipeOffset(buttonWidth);
    cell->setEditingState(cell->editingState() | TableViewCell::StateShowingDeleteConfirmation);
}

void TableView::closeSwipe(bool tell)
{
    if (!m_swiped)
        return;
    const IndexPath path = *m_swiped;
    // Reset before the cell and delegate are called, so a nested closeSwipe returns at once and
    // didEndEditingRow isn't sent twice.
    m_swiped.reset();
    if (TableViewCell* cell = m_visible.value(path)) {
        cell->setSwipeOffset(0);
        cell->setEditingState(cell->editingState() & ~TableViewCell::States(TableViewCell::StateShowingDeleteConfirmation));
    }
    if (m_deleteButton) {
        m_deleteButton->hide();
        // Deletion waits for the event loop because this can run inside the button's own clicked
        // signal, by way of commitDelete. Hiding it first takes it off the screen at once.
        m_deleteButton->deleteLater();
        m_deleteButton = nullptr;
    }
    if (tell && m_delegate)
        m_delegate->didEndEditingRow(this, path);
}

void TableView::commitDelete()
{
    if (!m_swiped || !m_dataSource)
        return;
    // Copied, because the data source may close the swipe while handling the call, which empties
    // m_swiped.
    const IndexPath path = *m_swiped;
    m_dataSource->commitEditingStyle(this, EditingStyle::Delete, path);
}

} // namespace ui
