/*
 * Shows a list of sections and rows while holding cells just for the rows in view. computeLayout
 * asks for counts and heights and fills flat arrays of row places; where heights are estimates,
 * measureRowsInView later puts real ones in and moves what lies below. layoutVisible then finds
 * the rows in view by binary search, recycles cells that left, makes those that appeared and
 * places headers and footers. Scrolling runs only layoutVisible, so a change of data or width has
 * to pass through computeLayout first.
 */
#include "table/TableView.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableViewCell.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Marks a cell whose signals are already connected, so a reused cell does not answer one tap
// twice.
const char* const WiredProperty = "ui_tableWired";

// The default view of a section title.
QWidget* makeTitleView(const QString& title, bool grouped, bool header, int width, int height)
{
    auto* view = new View;
    view->resize(width, height);
    if (!grouped)
        view->setBackgroundColor(QColor(247, 247, 247));
    auto* label = new Label(title, view);
    label->setFont(grouped ? Font::system(13) : Font::boldSystem(14));
    label->setTextColor(grouped ? QColor(109, 109, 114) : QColor(40, 40, 40));
    const int labelHeight = 20;
    // A grouped title keeps 6 pixels from the rows' side: at height 38 a header's label starts at
    // 12, a footer's at 6. Plain titles are centred, at 1 for height 22.
    const int y = grouped ? (header ? height - labelHeight - 6 : 6) : (height - labelHeight) / 2;
    label->setGeometry(15, y, width - 30, labelHeight);
    return view;
}

} // namespace

TableView::TableView(Style style, QWidget* parent) : ScrollView(parent), m_style(style)
{
    setObjectName(QStringLiteral("tableView"));
    setAlwaysBounceVertical(true);
    setBackgroundColor(style == Style::Grouped ? QColor(239, 239, 244) : Qt::white);
    contentView()->installEventFilter(this);
}

TableView::~TableView()
{
    m_pool.clear();
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_delegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::registerCell(const QString& identifier, std::function<TableViewCell*()> factory)
{
    // The wrapper turns an empty factory into a null cell, where calling it directly would throw.
    m_pool.registerFactory(identifier, [factory = std::move(factory)]() -> QWidget* { return factory ? factory() : nullptr; });
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier)
{
    return qobject_cast<TableViewCell*>(m_pool.dequeueCell(identifier, contentView()));
}

// --- layout ---

int TableView::numberOfRows(int section) const
{
    return section >= 0 && section < m_sections.size() ? m_sections[section].rowCount : 0;
}

// The guard for indexing the flat row arrays: a path kept from before a reload may point past the
// current rows.
bool TableView::isValid(const IndexPath& path) const
{
    return path.section >= 0 && path.section < m_sections.size() && path.row >= 0
           && path.row < m_sections[path.section].rowCount;
}

// A set height of 0 or more wins. Otherwise a titled band gets 38 grouped or 22 plain, an untitled
// one 18 or 0. The data source is used without a check, which holds because computeLayout has no
// sections to ask about when there is no source.
int TableView::defaultSupplementaryHeight(bool header, int section)
{
    const int set = header ? m_sectionHeaderHeight : m_sectionFooterHeight;
    if (set >= 0)
        return set;
    const bool grouped = m_style == Style::Grouped;
    // Only here does the height depend on the title; elsewhere the title waits
    // until the view is made.
    const QString title = header ? m_dataSource->titleForHeader(this, section) : m_dataSource->titleForFooter(this, section);
    return !title.isEmpty() ? (grouped ? 38 : 22) : grouped ? 18 : 0;
}

// One pass over the sections that asks only for counts and heights: no
// per-section lists, titles or views, so opening a table of one section per
// entry costs little more per entry than a row of a plain list.
void TableView::computeLayout()
{
    TableViewDataSource* source = m_dataSource.get();
    TableViewDelegate* delegate = m_delegate.get();
    // Rows above the view that were measured are back at their estimates: the
    // first row in view keeps its place on screen. A list at its top stays at
    // its top, whatever comes above the row that showed first.
    const int oldOffset = qRound(contentOffset().y());
    const bool scrolled = oldOffset > qRound(minimumOffset().y());
    const bool byEstimate = m_uniformRowHeight <= 0;
    // Has to be found before the arrays are cleared, as it is looked up in the old layout. With
    // offset 130 and the row's top at 100, the gap of 30 is put back at the end.
    const std::optional<IndexPath> anchor = byEstimate && scrolled ? rowEndingBelow(oldOffset) : std::nullopt;
    const int anchorGap = anchor ? oldOffset - rectForRow(*anchor).top() : 0;
    int y = m_tableHeader ? m_tableHeader->height() : 0;
    const int count = source ? qMax(0, source->numberOfSections(this)) : 0;
    m_sections.clear();
    m_sections.resize(count);
    // Every section's rows counted first: the rows' places and the sections are
    // sized once for the whole table and written through plain pointers, as a
    // list of thousands, in one section or in thousands, lays out at each opening.
    SectionLayout* const sections = m_sections.data();
    qsizetype totalRows = 0;
    for (int s = 0; s < count; ++s)
        totalRows += sections[s].rowCount = qMax(0, source->numberOfRows(this, s));
    m_rowTops.clear();
    m_rowHeights.clear();
    m_rowTops.resize(totalRows);
    m_rowHeights.resize(totalRows);
    m_rowEstimated.fill(byEstimate, totalRows);
    // Counts the true flags in m_rowEstimated; the measuring loops stop as soon as it reaches 0.
    m_estimatedRows = byEstimate ? int(totalRows) : 0;
    int* const tops = m_rowTops.data();
    int* const heights = m_rowHeights.data();
    const int tableEstimate = estimateOfTable();
    int next = 0;
    for (int s = 0; s < count; ++s) {
        SectionLayout& section = sections[s];
        section.top = y;
        int header = delegate ? delegate->heightForHeader(this, s) : TableViewDelegate::Default;
        // A negative answer from the delegate means it leaves the height to the table; 0 is a real
        // height and hides the header.
        if (header < 0)
            header = defaultSupplementaryHeight(true, s);
        section.headerHeight = header;
        y += header;
        const int rows = section.rowCount;
        // The index of the section's row 0 in the flat arrays: sections of 3 and 2 rows start at 0
        // and 3.
        section.firstRow = next;
        if (!byEstimate) {
            for (int r = 0; r < rows; ++r) {
                tops[next + r] = y + r * m_uniformRowHeight;
                heights[next + r] = m_uniformRowHeight;
            }
            y += rows * m_uniformRowHeight;
        } else {
            for (int r = 0; r < rows; ++r) {
                int estimate = delegate ? delegate->estimatedHeightForRow(this, {s, r}) : TableViewDelegate::Default;
                if (estimate < 0)
                    estimate = tableEstimate;
                tops[next + r] = y;
                heights[next + r] = estimate;
                y += estimate;
            }
        }
        next += rows;
        int footer = delegate ? delegate->heightForFooter(this, s) : TableViewDelegate::Default;
        if (footer < 0)
            footer = defaultSupplementaryHeight(false, s);
        y += footer;
        section.footerHeight = footer;
        // Includes the footer and equals the next section's top, so bottoms never decrease as long
        // as heights are not negative; the binary search over sections relies on that.
        section.bottom = y;
    }
    if (m_tableFooter) {
        m_tableFooter->setGeometry(0, y, width(), m_tableFooter->height());
        y += m_tableFooter->height();
    }
    if (m_tableHeader)
        m_tableHeader->setGeometry(0, 0, width(), m_tableHeader->height());
    m_contentHeight = y;
    m_placedByEstimate = m_estimatedRows > 0;
    setContentSize(QSize(width(), y));
    // The new data may have fewer rows, so the old anchor is checked again before it is used.
    if (anchor && m_placedByEstimate && isValid(*anchor)) {
        // At its real height, as it showed: the rows in view below it follow it.
        measureEstimatedRow(*anchor);
        // Moving the offset leads to contentOffsetChanged and layoutVisible, which return at once
        // while this flag is set. The earlier value is put back, in case a layout was already
        // running.
        const bool layingOut = std::exchange(m_layingOut, true);
        applyOffset(QPointF(contentOffset().x(), qMax(minimumOffset().y(), qreal(rectForRow(*anchor).top() + anchorGap))));
        m_layingOut = layingOut;
    }
}

// The uniform height comes first, then a non-negative answer of the delegate, then m_rowHeight.
// Only AutomaticHeight builds a cell to measure; another negative value counts as 0.
int TableView::heightOfRow(const IndexPath& path)
{
    if (m_uniformRowHeight > 0)
        return m_uniformRowHeight;
    const int height = m_delegate ? m_delegate->heightForRow(this, path) : TableViewDelegate::Default;
    if (height >= 0)
        return height;
    return m_rowHeight == AutomaticHeight ? measureRow(path) : qMax(0, m_rowHeight);
}

int TableView::estimateOfTable() const
{
    if (m_estimatedRowHeight > 0)
        return m_estimatedRowHeight;
    return m_rowHeight > 0 ? m_rowHeight : DefaultRowHeight;
}

// Replaces one estimate by the real height and returns how far everything below moved. An estimate
// of 44 for a row of 60 returns 16. It returns 0 for an invalid path, a row measured before or an
// estimate that was right.
int TableView::measureEstimatedRow(const IndexPath& path)
{
    if (!isValid(path))
        return 0;
    const int row = m_sections[path.section].firstRow + path.row;
    if (!m_rowEstimated[row])
        return 0;
    // Cleared before the height is asked for, so a row whose estimate was right also counts as
    // measured, and a nested call for the same row returns at once.
    m_rowEstimated[row] = false;
    --m_estimatedRows;
    const int delta = heightOfRow(path) - m_rowHeights[row];
    if (delta == 0)
        return 0;
    m_rowHeights[row] += delta;
    // Every row and section below moves: through plain pointers, as a list of
    // thousands measures a screenful of rows at each opening, and an indexed
    // write checks whether the array is shared each time.
    int* const tops = m_rowTops.data();
    for (qsizetype below = row + 1, end = m_rowTops.size(); below < end; ++below)
        tops[below] += delta;
    SectionLayout* const sections = m_sections.data();
    // The row's own section keeps its top and only grows; the sections after it move as a whole.
    sections[path.section].bottom += delta;
    for (qsizetype s = path.section + 1, end = m_sections.size(); s < end; ++s) {
        sections[s].top += delta;
        sections[s].bottom += delta;
    }
    m_contentHeight += delta;
    if (m_tableFooter)
        m_tableFooter->move(0, m_tableFooter->y() + delta);
    setContentSize(QSize(width(), m_contentHeight));
    return delta;
}

std::optional<IndexPath> TableView::rowEndingBelow(int y) const
{
    for (int s = firstSectionEndingBelow(y); s < m_sections.size(); ++s) {
        // Equals the row count when just the footer, or nothing, is left below y; the search then
        // goes on in the next section.
        const int r = firstRowEndingBelow(m_sections[s], y);
        if (r < m_sections[s].rowCount)
            return IndexPath{s, r};
    }
    return std::nullopt;
}

// Gives real heights to the estimated rows between the two places and tells whether there were
// any, so that scrollToRow knows when its target has settled.
bool TableView::measureRowsBetween(int top, int bottom)
{
    bool measured = false;
    // Each measured row moves those below it, so the walk goes on from its new end.
    for (int s = firstSectionEndingBelow(top); s < m_sections.size() && m_sections[s].top < bottom; ++s) {
        const SectionLayout& section = m_sections[s];
        for (int r = firstRowEndingBelow(section, top); r < section.rowCount; ++r) {
            const int row = section.firstRow + r;
            // Read afresh for each row, since measuring the one before may have pushed this one
            // past the bottom.
            if (m_rowTops[row] >= bottom)
                break;
            if (m_rowEstimated[row]) {
                measureEstimatedRow({s, r});
                measured = true;
            }
        }
    }
    return measured;
}

void TableView::measureRowsInView()
{
    // Measuring shorter rows or moving the offset can bring further estimated rows into view, so
    // the pass repeats until one measures nothing and leaves the end alone. Each row is measured
    // once at most, which bounds the measuring passes.
    while (m_estimatedRows > 0) {
        const int top = qRound(contentOffset().y());
        const int bottom = top + height();
        // Collected before measuring starts, because the places used to find these rows change
        // during the loop below.
        QList<IndexPath> inView;
        for (int s = firstSectionEndingBelow(top); s < m_sections.size() && m_sections[s].top < bottom; ++s) {
            const SectionLayout& section = m_sections[s];
            for (int r = firstRowEndingBelow(section, top); r < section.rowCount; ++r) {
                if (m_rowTops[section.firstRow + r] >= bottom)
                    break;
                inView.append({s, r});
            }
        }
        // The first row in view that was measured before is what the user looks
        // at: rows above it that change move the offset, so it stays in place.
        std::optional<IndexPath> anchor;
        for (const IndexPath& path : std::as_const(inView)) {
            if (!m_rowEstimated[m_sections[path.section].firstRow + path.row]) {
                anchor = path;
                break;
            }
        }
        int shift = 0;
        bool measured = false;
        for (const IndexPath& path : std::as_const(inView)) {
            const int row = m_sections[path.section].firstRow + path.row;
            // A row pushed out of view by those measured above it waits until it shows.
            if (m_rowTops[row] >= bottom + shift)
                break;
            if (!m_rowEstimated[row])
                continue;
            const int delta = measureEstimatedRow(path);
            measured = true;
            // Paths compare by section first and then by row, which is their order on screen.
            // Changes below the anchor do not move it and need no shift.
            if (anchor && path < *anchor)
                shift += delta;
        }
        if (shift != 0)
            applyOffset(QPointF(contentOffset().x(), contentOffset().y() + shift));
        // Rows that turned out shorter may leave the view past the end.
        const QPointF high = maximumOffset();
        // During a drag the offset may stand past the end, so it is pulled back only when no drag
        // is on.
        const bool pastEnd = !isDragging() && contentOffset().y() > high.y();
        if (pastEnd)
            applyOffset(QPointF(contentOffset().x(), high.y()));
        // A pull back to the end uncovers rows higher up, which need another pass even if this one
        // measured nothing.
        if (!measured && !pastEnd)
            return;
    }
}

int TableView::firstSectionEndingBelow(int y) const
{
    // A section that ends exactly at y is passed over. When all end at or above y the result is
    // the number of sections, which callers use as their loop end.
    const auto it = std::partition_point(m_sections.cbegin(), m_sections.cend(),
                                         [y](const SectionLayout& section) { return section.bottom <= y; });
    return int(it - m_sections.cbegin());
}

// Binary search over the section's part of the flat arrays. With rows of 44 at 0, 44 and 88, y =
// 44 gives row 1, since row 0 ends there. The row count comes back when no row ends below y.
int TableView::firstRowEndingBelow(const SectionLayout& section, int y) const
{
    int low = 0;
    int high = section.rowCount;
    while (low < high) {
        const int mid = (low + high) / 2;
        const int row = section.firstRow + mid;
        if (m_rowTops[row] + m_rowHeights[row] <= y)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// Has the data source build the row's real cell, asks for its height at the table's width, and
// recycles it. A row about to show may therefore be asked for twice, once here and once by
// makeCell. Without a cell or a positive height it counts as 44.
int TableView::measureRow(const IndexPath& path)
{
    TableViewCell* cell = m_dataSource ? m_dataSource->cellForRow(this, path) : nullptr;
    if (!cell)
        return 44;
    // The width is set before asking, so that a size hint which depends on it fits the table.
    cell->resize(width(), cell->height());
    const int height = cell->hasHeightForWidth() ? cell->heightForWidth(width()) : cell->sizeHint().height();
    // Back where it came from: kept for reuse, or gone.
    m_lending.place(cell, contentView());
    recycle(cell);
    return height > 0 ? height : 44;
}

QRect TableView::rectForRow(const IndexPath& path) const
{
    if (!isValid(path))
        return {};
    const int row = m_sections[path.section].firstRow + path.row;
    return QRect(0, m_rowTops[row], width(), m_rowHeights[row]);
}

QRect TableView::rectForHeader(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return {};
    return QRect(0, m_sections[section].top, width(), m_sections[section].headerHeight);
}

QRect TableView::rectForFooter(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return {};
    const SectionLayout& s = m_sections[section];
    // Counted back from the bottom, as the section stores no place for its footer.
    return QRect(0, s.bottom - s.footerHeight, width(), s.footerHeight);
}

std::optional<IndexPath> TableView::indexPathForRowAt(QPoint point) const
{
    // Sections of no height end where they start, so the first one ending
    // below the point may still start below it.
    for (int s = firstSectionEndingBelow(point.y()); s < m_sections.size(); ++s) {
        const SectionLayout& section = m_sections[s];
        if (point.y() < section.top)
            break;
        const int r = firstRowEndingBelow(section, point.y());
        // A point in the header band finds row 0, which ends below the point but also starts below
        // it; that is no hit.
        if (r < section.rowCount && point.y() >= m_rowTops[section.firstRow + r])
            return IndexPath{s, r};
    }
    return std::nullopt;
}

TableViewCell* TableView::cellForRow(const IndexPath& path) const { return m_visible.value(path); }

QList<TableViewCell*> TableView::visibleCells() const { return m_visible.values(); }

QList<IndexPath> TableView::indexPathsForVisibleRows() const { return m_visible.keys(); }

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const
{
    // A plain search by value, cheap because the map holds only cells in view. A cell in the pool
    // is not found.
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

QWidget* TableView::headerViewForSection(int section) const { return m_headers.value(section); }

QWidget* TableView::footerViewForSection(int section) const { return m_footers.value(section); }

TableViewCell* TableView::makeCell(const IndexPath& path)
{
    TableViewCell* cell = nullptr;
    {
        // The row lays out once, at its place and in its state, however many
        // of its texts and views its data source sets.
        const TableViewCell::LayoutBatch batch;
        cell = m_dataSource ? m_dataSource->cellForRow(this, path) : nullptr;
        if (!cell)
            return nullptr;
        placeMadeCell(cell, path);
    }
    // Shown once laid out: views moved while hidden cost no events.
    cell->show();
    // Runs after place and state are set, so changes made by the delegate stand. The cell is not
    // in m_visible yet, so indexPathForCell does not find it during this call.
    if (m_delegate)
        m_delegate->willDisplayCell(this, cell, path);
    return cell;
}

void TableView::placeMadeCell(TableViewCell* cell, const IndexPath& path)
{
    m_lending.place(cell, contentView());
    if (!cell->property(WiredProperty).toBool()) {
        cell->setProperty(WiredProperty, true);
        QPointer<TableViewCell> guard(cell);
        connect(cell, &TableViewCell::accessoryButtonTapped, this, [this, guard] {
            // The path is looked up at the time of the tap, because the same cell serves other
            // rows after reuse; a path captured here would go stale.
            if (auto path = indexPathForCell(guard); path && m_delegate)
                m_delegate->accessoryButtonTapped(this, *path);
        });
        connect(cell, &TableViewCell::deleteControlTapped, this, [this, guard] {
            if (auto path = indexPathForCell(guard))
                openSwipe(*path);
        });
    }
    cell->setGeometry(rectForRow(path));
    applyCellState(cell, path);
}

bool TableView::showsEditingControl(const IndexPath& path) const
{
    if (!m_editing)
        return false;
    // The data source is asked last, only when neither of the cheaper answers already shows the
    // control. Its interface takes a non-const table, hence the cast.
    return m_allowsMultipleDuringEditing || canSwipe(path) ||
           (m_dataSource && m_dataSource->canEditRow(const_cast<TableView*>(this), path));
}

int TableView::contentWidthOfRow(const IndexPath& path) const
{
    return qMax(0, width() - (showsEditingControl(path) ? TableViewCell::EditingWidth : 0));
}

// Sets selection, control, swipe and separator in full each time, so a reused cell keeps none of
// them from its former row.
void TableView::applyCellState(TableViewCell* cell, const IndexPath& path)
{
    cell->setSelected(m_selected.contains(path));
    TableViewCell::EditingControl control = TableViewCell::EditingControl::None;
    if (showsEditingControl(path))
        control = m_allowsMultipleDuringEditing ? TableViewCell::EditingControl::Check
                                                : TableViewCell::EditingControl::Delete;
    cell->setEditingControl(control);
    // The content moves aside by exactly the width of the delete button; without a button the row
    // stays in place.
    cell->setSwipeOffset(m_swiped == path && m_deleteButton ? m_deleteButton->width() : 0);
    TableViewCell::States state = TableViewCell::StateDefault;
    if (control != TableViewCell::EditingControl::None)
        state |= TableViewCell::StateShowingEditControl;
    if (m_swiped == path)
        state |= TableViewCell::StateShowingDeleteConfirmation;
    cell->setEditingState(state);
    cell->setSeparator(m_separatorStyle == Separator::SingleLine, m_separatorLeft, m_separatorRight, m_separatorColor);
}

void TableView::recycle(TableViewCell* cell)
{
    if (!cell)
        return;
    cell->setSwipeOffset(0);
    cell->setEditingState(TableViewCell::StateDefault);
    m_pool.recycleCell(cell, m_lending);
}

void TableView::recycleAll()
{
    // The map is emptied before the cells go back, so a lookup during recycling cannot return a
    // cell that is on its way to the pool.
    const auto cells = m_visible.values();
    m_visible.clear();
    for (TableViewCell* cell : cells)
        recycle(cell);
    for (auto* views : {&m_headers, &m_footers}) {
        for (const auto& view : std::as_const(*views)) {
            if (view)
                m_lending.giveBack(view);
        }
        views->clear();
    }
}

void TableView::layoutVisible()
{
    // Measuring below may move the offset, which calls back into this method; the flag ends such
    // nested calls.
    if (m_layingOut)
        return;
    m_layingOut = true;
    measureRowsInView();
    // Taken after measuring, which may have changed the offset.
    const QRect visible(0, qRound(contentOffset().y()), width(), height());
    // The sections in view, found by their places: the cost follows what shows,
    // not how many sections the table holds.
    const int firstSection = firstSectionEndingBelow(visible.top());
    int endSection = firstSection;
    // QRect's bottom is the last pixel inside: at offset 100 and height 400 it is 499, so adding 1
    // gives the real edge of 500.
    while (endSection < m_sections.size() && m_sections[endSection].top < visible.bottom() + 1)
        ++endSection;
    QList<IndexPath> needed;
    for (int s = firstSection; s < endSection; ++s) {
        const SectionLayout& section = m_sections[s];
        for (int r = firstRowEndingBelow(section, visible.top()); r < section.rowCount; ++r) {
            if (m_rowTops[section.firstRow + r] >= visible.bottom() + 1)
                break;
            needed.append({s, r});
        }
    }
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (!needed.contains(it.key())) {
            // An open swipe belongs to a row on screen, so it closes before that row's cell is
            // given away.
            if (m_swiped == it.key())
                closeSwipe();
            recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    for (const IndexPath& path : std::as_const(needed)) {
        // A cell that stays is only moved; the data source is not asked again, so changed content
        // needs reloadRows or reloadData.
        if (TableViewCell* cell = m_visible.value(path)) {
            cell->setGeometry(rectForRow(path));
        } else if (TableViewCell* made = makeCell(path)) {
            m_visible.insert(path, made);
        }
    }
    // Headers and footers of sections out of view go back; those in view are placed.
    for (auto* views : {&m_headers, &m_footers}) {
        for (auto it = views->begin(); it != views->end();) {
            if (it.key() < firstSection || it.key() >= endSection) {
                if (it.value())
                    m_lending.giveBack(it.value());
                it = views->erase(it);
            } else {
                ++it;
            }
        }
    }
    for (int s = firstSection; s < endSection; ++s) {
        layoutSupplementary(true, s, visible);
        layoutSupplementary(false, s, visible);
    }
    m_layingOut = false;
}

void TableView::layoutSupplementary(bool header, int s, const QRect& visible)
{
    const SectionLayout& section = m_sections[s];
    auto& views = header ? m_headers : m_footers;
    QRect frame = header ? rectForHeader(s) : rectForFooter(s);
    // Plain headers stay at the top while their section scrolls under them.
    if (header && m_style == Style::Plain) {
        const int stick = qRound(contentOffset().y()) + contentInset().top();
        // With top 100, bottom 500, height 22 and no inset, offset 300 puts the header at 300. At
        // offset 490 it stops at 478, so the section's end pushes it out.
        frame.moveTop(qMin(qMax(section.top, stick), section.bottom - section.headerHeight));
    }
    const bool shown = frame.height() > 0 && section.bottom > visible.top() && section.top < visible.bottom() + 1;
    QPointer<QWidget> view = views.value(s);
    if (!shown) {
        if (view)
            m_lending.giveBack(view);
        views.remove(s);
        return;
    }
    if (!view) {
        QWidget* made = nullptr;
        // The delegate's own view comes first; a title is asked for only when there is none, and
        // an empty title leaves the band without a view.
        if (m_delegate)
            made = header ? m_delegate->viewForHeader(this, s) : m_delegate->viewForFooter(this, s);
        QString title;
        if (!made && m_dataSource)
            title = header ? m_dataSource->titleForHeader(this, s) : m_dataSource->titleForFooter(this, s);
        if (!made && !title.isEmpty())
            made = makeTitleView(title, m_style == Style::Grouped, header, width(), frame.height());
        if (!made) {
            views.remove(s);
            return;
        }
        m_lending.borrow(made, contentView());
        views.insert(s, made);
        view = made;
    }
    view->setGeometry(frame);
    view->show();
    // Cells made during scrolling would otherwise cover a header that stays at the top.
    view->raise();
}

// --- reloading ---

void TableView::reloadData()
{
    // The swipe, the selection and the cells all go by old paths, so they are dropped before the
    // new layout. Cells given back here can already serve computeLayout when it measures a row.
    closeSwipe();
    m_selected.clear();
    recycleAll();
    computeLayout();
    // Rows that moved out of range leave the view at the end.
    const QPointF high = maximumOffset();
    if (!isDragging() && contentOffset().y() > high.y())
        applyOffset(QPointF(contentOffset().x(), high.y()));
    layoutVisible();
}

void TableView::reloadRows(const QList<IndexPath>& paths)
{
    for (const IndexPath& path : paths) {
        // Taking the cell out of the map makes layoutVisible ask for the row again. Selection and
        // the other cells stay, though all heights are worked out anew.
        if (TableViewCell* cell = m_visible.take(path))
            recycle(cell);
    }
    computeLayout();
    layoutVisible();
}

// The data source must already answer without the deleted rows, as nothing here uses the paths.
// Selection is lost with the reload.
void TableView::deleteRows(const QList<IndexPath>&) { reloadData(); }

// Gives the offset that puts the rect at the wanted place, not yet clamped to the scroll range.
// None moves as little as possible: at offset 100 and height 400, a row from 480 to 524 gives 124,
// and one fully in view keeps 100.
qreal TableView::offsetShowing(const QRect& rect, ScrollPosition position) const
{
    const qreal y = contentOffset().y();
    switch (position) {
    case ScrollPosition::Top:
        return rect.top() - contentInset().top();
    case ScrollPosition::Middle:
        return rect.center().y() - height() / 2.0;
    case ScrollPosition::Bottom:
        return rect.bottom() + 1 - height() + contentInset().bottom();
    case ScrollPosition::None:
        break;
    }
    if (rect.top() < y)
        return rect.top();
    return rect.bottom() + 1 > y + height() ? rect.bottom() + 1 - height() : y;
}

void TableView::scrollToRow(const IndexPath& path, ScrollPosition position, bool animated)
{
    if (!isValid(path))
        return;
    // The row and those that will show with it take their real heights first,
    // so the row lands where it was asked to.
    measureEstimatedRow(path);
    // Real heights move the target, which may bring other estimated rows into its view, so the
    // place is worked out again. The cap of 8 passes limits how much one scroll can measure.
    for (int pass = 0; m_estimatedRows > 0 && pass < 8; ++pass) {
        const int y = qRound(qBound(minimumOffset().y(), offsetShowing(rectForRow(path), position), maximumOffset().y()));
        if (!measureRowsBetween(y, y + height()))
            break;
    }
    const QRect rect = rectForRow(path);
    if (rect.isNull())
        return;
    if (position == ScrollPosition::None) {
        scrollRectToVisible(rect, animated);
        return;
    }
    const qreal y = qBound(minimumOffset().y(), offsetShowing(rect, position), maximumOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

void TableView::setTableHeaderView(QWidget* view)
{
    // computeLayout reads the view's height, so it should have one before it is set here. Setting
    // the same view again returns early and does not pick up a new height.
    if (m_tableHeader == view)
        return;
    if (m_tableHeader)
        m_lending.giveBack(m_tableHeader);
    m_tableHeader = view;
    if (view) {
        m_lending.borrow(view, contentView());
        view->show();
    }
    reloadData();
}

void TableView::setTableFooterView(QWidget* view)
{
    if (m_tableFooter == view)
        return;
    if (m_tableFooter)
        m_lending.giveBack(m_tableFooter);
    m_tableFooter = view;
    if (view) {
        m_lending.borrow(view, contentView());
        view->show();
    }
    reloadData();
}

void TableView::setSeparatorStyle(Separator style)
{
    m_separatorStyle = style;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it)
        applyCellState(it.value(), it.key());
}

void TableView::setSeparatorColor(const QColor& color)
{
    m_separatorColor = color;
    // Goes through the style setter to refresh the cells in view; others take the new values when
    // they are made.
    setSeparatorStyle(m_separatorStyle);
}

void TableView::setSeparatorInsets(int left, int right)
{
    m_separatorLeft = left;
    m_separatorRight = right;
    setSeparatorStyle(m_separatorStyle);
}

void TableView::contentOffsetChanged() { layoutVisible(); }

void TableView::resizeEvent(QResizeEvent* event)
{
    // The content is as wide as the table was at the last layout, so this compares old and new
    // width, and does so before the base class handles the resize.
    const bool widthChanged = contentSize().width() != width();
    ScrollView::resizeEvent(event);
    if (widthChanged && m_dataSource) {
        // A new width can change measured heights, so cells and places are rebuilt, while the
        // selection stays. A change of height alone just shows more or fewer rows.
        closeSwipe();
        recycleAll();
        computeLayout();
    }
    layoutVisible();
}

} // namespace ui
