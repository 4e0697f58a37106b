/*
 * Flows items into lines, keeps their rectangles in content coordinates, and holds widgets just
 * for those that meet the visible area. A reload recycles the widgets, computes the rectangles and
 * then fills the visible part, in that order. Scrolling repeats the last step alone, while a
 * change of width repeats all three. Widgets leaving the visible area are recycled before the data
 * source is asked for new ones. Presses on the content view are matched against the same
 * rectangles and end in a tap that updates the selection and tells the delegate.
 */
#include "collection/CollectionView.h"

#include "collection/CollectionViewCell.h"
#include "core/MousePress.h"

#include <QMouseEvent>

namespace ui {

namespace {
// A plain QWidget has no reuse identifier, so its pool key travels with it as a dynamic property.
const char* const ReuseKeyProperty = "ui_reuseKey";
} // namespace

CollectionView::CollectionView(QWidget* parent) : ScrollView(parent)
{
    setObjectName(QStringLiteral("collectionView"));
    // Mouse positions seen through this filter are in content coordinates, the same as the layout
    // rectangles, so no mapping is needed.
    contentView()->installEventFilter(this);
}

CollectionView::~CollectionView() { m_pool.clear(); }

void CollectionView::setDelegate(CollectionViewDelegate* delegate)
{
    // Two references are kept: this one for grid questions, the base class's for scrolling. Both
    // must change together.
    m_delegate = delegate;
    ScrollView::setDelegate(delegate);
}

// Headers and footers share one pool with the cells, so the prefix keeps equal identifiers apart:
// "title" becomes "header:title" or "footer:title".
QString CollectionView::poolKey(SupplementaryKind kind, const QString& identifier)
{
    return (kind == SupplementaryKind::Header ? QStringLiteral("header:") : QStringLiteral("footer:")) + identifier;
}

void CollectionView::registerCell(const QString& identifier, std::function<CollectionViewCell*()> factory)
{
    // The wrapper adapts the return type and turns an empty factory into a null widget instead of
    // a throwing call.
    m_pool.registerFactory(identifier, [factory = std::move(factory)]() -> QWidget* { return factory ? factory() : nullptr; });
}

CollectionViewCell* CollectionView::dequeueReusableCell(const QString& identifier)
{
    // Gives null when the pool's widget is not a CollectionViewCell.
    return qobject_cast<CollectionViewCell*>(m_pool.dequeueCell(identifier, contentView()));
}

void CollectionView::registerSupplementaryView(SupplementaryKind kind, const QString& identifier,
                                               std::function<QWidget*()> factory)
{
    m_pool.registerFactory(poolKey(kind, identifier), std::move(factory));
}

QWidget* CollectionView::dequeueReusableSupplementaryView(SupplementaryKind kind, const QString& identifier)
{
    // The key is stamped on the view so that recycleSupplementary can return it to the same pool
    // entry.
    const QString key = poolKey(kind, identifier);
    QWidget* view = m_pool.take(key);
    if (view)
        view->setProperty(ReuseKeyProperty, key);
    return view;
}

int CollectionView::numberOfItems(int section) const
{
    // Answers from the last computed layout, not from the data source; an unknown section counts
    // as empty.
    return section >= 0 && section < m_sections.size() ? int(m_sections[section].items.size()) : 0;
}

// Walks the sections from top to bottom with `y` as the running edge. With width 200, no insets,
// 50x50 items and spacing 10, items start at x 0, 60 and 120; a fourth at 180 would end at 230, so
// it wraps to x 0, 60 lower. Seven such items take three lines, 170 high.
void CollectionView::computeLayout()
{
    m_sections.clear();
    CollectionViewDataSource* source = m_source.get();
    CollectionViewDelegate* delegate = m_delegate.get();
    const int count = source ? qMax(0, source->numberOfSections(this)) : 0;
    int y = 0;
    for (int s = 0; s < count; ++s) {
        SectionLayout section;
        QSize header = delegate ? delegate->referenceSizeForHeader(this, s) : QSize();
        // QSize() is invalid and falls back to the grid's size, but QSize(0, 0) is valid and so
        // suppresses the header.
        if (!header.isValid())
            header = m_headerSize;
        // Just the height is used. The clamp turns the -1 of an unset grid size into no header at
        // all.
        section.header = QRect(0, y, width(), qMax(0, header.height()));
        y += section.header.height();
        const QMargins inset = (delegate ? delegate->insetForSection(this, s) : std::nullopt).value_or(m_sectionInset);
        y += inset.top();
        int x = inset.left();
        int lineHeight = 0;
        const int items = qMax(0, source->numberOfItems(this, s));
        for (int i = 0; i < items; ++i) {
            QSize size = delegate ? delegate->sizeForItem(this, {s, i}) : QSize();
            if (!size.isValid())
                size = m_itemSize;
            // A new line when the item does not fit after the ones already on this line.
            if (x > inset.left() && x + size.width() > width() - inset.right()) {
                // The first item of a line does not wrap, so one wider than the view sticks out
                // instead of leaving an empty line.
                y += lineHeight + m_lineSpacing;
                x = inset.left();
                lineHeight = 0;
            }
            section.items.append(QRect(QPoint(x, y), size));
            // The spacing after the last item is not part of the fit test: three 50-wide items
            // with spacing 10 fit exactly in 170.
            x += size.width() + m_itemSpacing;
            lineHeight = qMax(lineHeight, size.height());
        }
        // A wrap adds the height of the line it closes, so the last line still has to be added
        // here.
        y += lineHeight + inset.bottom();
        QSize footer = delegate ? delegate->referenceSizeForFooter(this, s) : QSize();
        if (!footer.isValid())
            footer = m_footerSize;
        section.footer = QRect(0, y, width(), qMax(0, footer.height()));
        y += section.footer.height();
        m_sections.append(section);
    }
    // The content is as wide as the view; resizeEvent relies on this to detect a new width.
    setContentSize(QSize(width(), y));
}

QRect CollectionView::rectForItem(const IndexPath& path) const
{
    if (path.section < 0 || path.section >= m_sections.size())
        return {};
    // QVector::value gives a null rectangle for a row out of range, so callers need no check of
    // their own.
    return m_sections[path.section].items.value(path.row);
}

QRect CollectionView::rectForSupplementary(SupplementaryKind kind, int section) const
{
    if (section < 0 || section >= m_sections.size())
        return {};
    return kind == SupplementaryKind::Header ? m_sections[section].header : m_sections[section].footer;
}

QWidget* CollectionView::supplementaryView(SupplementaryKind kind, int section) const
{
    return (kind == SupplementaryKind::Header ? m_headers : m_footers).value(section);
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) const
{
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

// Gaps between items, insets, headers and footers match nothing.
std::optional<IndexPath> CollectionView::indexPathForItemAt(QPoint point) const
{
    for (int s = 0; s < m_sections.size(); ++s) {
        const auto& items = m_sections[s].items;
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].contains(point))
                return IndexPath{s, i};
        }
    }
    return std::nullopt;
}

void CollectionView::recycle(CollectionViewCell* cell) { m_pool.recycleCell(cell, m_lending); }

// A borrowed view goes back to its lender, a stamped one to the pool, and one with neither is
// deleted. The loan is checked first, so it wins over a stamp.
void CollectionView::recycleSupplementary(QWidget* view)
{
    if (!view)
        return;
    const QString key = view->property(ReuseKeyProperty).toString();
    if (m_lending.isBorrowed(view))
        m_lending.giveBack(view);
    else if (!key.isEmpty())
        m_pool.put(key, view);
    else {
        view->hide();
        // Deletion waits for the event loop, as the view may still be handling an event; hiding
        // takes effect at once.
        view->deleteLater();
    }
}

void CollectionView::recycleAll()
{
    // The map is emptied before recycling starts, so a lookup made meanwhile cannot find a cell on
    // its way out.
    const auto cells = m_visible.values();
    m_visible.clear();
    for (CollectionViewCell* cell : cells)
        recycle(cell);
    for (auto* views : {&m_headers, &m_footers}) {
        for (const auto& view : std::as_const(*views))
            recycleSupplementary(view);
        views->clear();
    }
}

void CollectionView::layoutVisible()
{
    // A data source that scrolls while supplying a cell would come back in here and change the
    // maps under the loops below, so the nested call is dropped.
    if (m_layingOut || !m_source)
        return;
    m_layingOut = true;
    const QRect visible(0, qRound(contentOffset().y()), width(), height());
    QList<IndexPath> needed;
    for (int s = 0; s < m_sections.size(); ++s) {
        const auto& items = m_sections[s].items;
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].intersects(visible))
                needed.append({s, i});
        }
    }
    // Cells that left the view are recycled first, so the requests below can reuse them.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (!needed.contains(it.key())) {
            recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    for (const IndexPath& path : std::as_const(needed)) {
        CollectionViewCell* cell = m_visible.value(path);
        if (!cell) {
            // A null cell leaves the place empty, and the source is asked again on the next pass.
            cell = m_source->cellForItem(this, path);
            if (!cell)
                continue;
            m_lending.place(cell, contentView());
            m_visible.insert(path, cell);
        }
        // Done for kept cells too: the rectangle may have moved, and a reused cell may carry the
        // selection state of its former item.
        cell->setGeometry(rectForItem(path));
        cell->setSelected(m_selected.contains(path));
        cell->show();
    }
    for (SupplementaryKind kind : {SupplementaryKind::Header, SupplementaryKind::Footer}) {
        auto& views = kind == SupplementaryKind::Header ? m_headers : m_footers;
        for (int s = 0; s < m_sections.size(); ++s) {
            const QRect frame = rectForSupplementary(kind, s);
            const bool shown = frame.height() > 0 && frame.intersects(visible);
            if (!shown) {
                if (QPointer<QWidget> view = views.take(s))
                    recycleSupplementary(view);
                continue;
            }
            QPointer<QWidget> view = views.value(s);
            // Also true when the view was deleted elsewhere, since the QPointer then reads null; a
            // new one is requested.
            if (!view) {
                QWidget* made = m_source->viewForSupplementary(this, kind, s);
                if (!made)
                    continue;
                m_lending.place(made, contentView());
                views.insert(s, made);
                view = made;
            }
            view->setGeometry(frame);
            view->show();
        }
    }
    m_layingOut = false;
}

void CollectionView::reloadData()
{
    // The old paths may name other items after the reload, so the selection is dropped, without
    // telling the delegate.
    m_selected.clear();
    recycleAll();
    computeLayout();
    // Shorter content can leave the offset past its end: with a maximum of 500, an offset of 800
    // is pulled back to 500. A drag in progress is left alone.
    if (!isDragging() && contentOffset().y() > maximumOffset().y())
        applyOffset(QPointF(contentOffset().x(), maximumOffset().y()));
    layoutVisible();
}

void CollectionView::scrollToItem(const IndexPath& path, bool animated)
{
    const QRect rect = rectForItem(path);
    if (!rect.isNull())
        scrollRectToVisible(rect, animated);
}

// The set is the record; a cell off screen picks its state up from it in layoutVisible.
void CollectionView::setSelectedState(const IndexPath& path, bool selected)
{
    if (selected)
        m_selected.insert(path);
    else
        m_selected.remove(path);
    if (CollectionViewCell* cell = m_visible.value(path))
        cell->setSelected(selected);
}

void CollectionView::selectItem(const IndexPath& path)
{
    if (!m_allowsMultiple) {
        // Iterates over a copy because setSelectedState removes from m_selected.
        const QList<IndexPath> previous(m_selected.cbegin(), m_selected.cend());
        for (const IndexPath& other : previous)
            setSelectedState(other, false);
    }
    setSelectedState(path, true);
}

void CollectionView::deselectItem(const IndexPath& path) { setSelectedState(path, false); }

QList<IndexPath> CollectionView::indexPathsForSelectedItems() const
{
    QList<IndexPath> list(m_selected.cbegin(), m_selected.cend());
    // QSet has no defined order, so sorting makes the result predictable.
    std::sort(list.begin(), list.end());
    return list;
}

// With single selection and A chosen, a tap on B asks shouldSelectItem for B, clears and reports
// A, then marks and reports B. With multiple selection, tapping a chosen item clears it without
// asking.
void CollectionView::tapItem(const IndexPath& path)
{
    if (!m_allowsSelection)
        return;
    CollectionViewDelegate* delegate = m_delegate.get();
    if (m_allowsMultiple && m_selected.contains(path)) {
        setSelectedState(path, false);
        if (delegate)
            delegate->didDeselectItem(this, path);
        return;
    }
    if (delegate && !delegate->shouldSelectItem(this, path))
        return;
    if (!m_allowsMultiple) {
        const QList<IndexPath> previous(m_selected.cbegin(), m_selected.cend());
        for (const IndexPath& other : previous) {
            // Tapping the chosen item again keeps it selected, yet didSelectItem is still
            // reported.
            if (other == path)
                continue;
            setSelectedState(other, false);
            if (delegate)
                delegate->didDeselectItem(this, other);
        }
    }
    setSelectedState(path, true);
    if (delegate)
        delegate->didSelectItem(this, path);
}

bool CollectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentView() && isPress(event)) {
        m_pressed = indexPathForItemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (m_pressed && m_delegate && !m_delegate->shouldHighlightItem(this, *m_pressed))
            m_pressed.reset();
        if (m_pressed) {
            if (CollectionViewCell* cell = m_visible.value(*m_pressed))
                cell->setHighlighted(true);
            if (CollectionViewDelegate* delegate = m_delegate.get())
                delegate->didHighlightItem(this, *m_pressed);
        }
        return true;
    }
    if (watched == contentView() && event->type() == QEvent::MouseButtonRelease) {
        // The press is cleared before delegate code runs, so a callback finds no touch pending.
        const auto pressed = m_pressed;
        m_pressed.reset();
        if (!pressed)
            return true;
        if (CollectionViewCell* cell = m_visible.value(*pressed))
            cell->setHighlighted(false);
        if (CollectionViewDelegate* delegate = m_delegate.get())
            delegate->didUnhighlightItem(this, *pressed);
        // Releasing outside the pressed item ends the highlight without a tap.
        if (rectForItem(*pressed).contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            tapItem(*pressed);
        return true;
    }
    return ScrollView::eventFilter(watched, event);
}

void CollectionView::contentOffsetChanged() { layoutVisible(); }

void CollectionView::resizeEvent(QResizeEvent* event)
{
    // At 320 wide, default 50-wide items sit five to a line, at 480 eight, so a new width needs a
    // new layout. A new height merely shows more or less of the old one.
    const bool widthChanged = contentSize().width() != width();
    ScrollView::resizeEvent(event);
    if (widthChanged && m_source) {
        recycleAll();
        computeLayout();
    }
    layoutVisible();
}

} // namespace ui
