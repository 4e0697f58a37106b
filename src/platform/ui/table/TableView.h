#pragma once

#include "core/Delegate.h"
#include "core/ReusePool.h"
#include "scroll/ScrollView.h"
#include "table/IndexPath.h"
#include "table/TableViewDelegate.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QVector>

#include <functional>
#include <optional>

namespace ui {

class Button;
class TableViewCell;

// A list of rows in sections, with section headers and footers, a header
// and a footer for the whole table, selection, editing (swipe to delete,
// several rows chosen at once) and reuse of rows by identifier. Only the rows
// in view exist as widgets; the others are asked for when they scroll in.
class TableView : public ScrollView
{
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class Separator { None, SingleLine };
    // A row height that asks each row for the height its content needs.
    static constexpr int AutomaticHeight = -2;
    // The row height a table starts with, and the estimate of a row of automatic height.
    static constexpr int DefaultRowHeight = 44;

    explicit TableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* dataSource() const { return m_dataSource.get(); }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* delegate() const { return m_delegate.get(); }

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }
    // The height of rows not yet in view. Layout places every row at its
    // estimate (the delegate's estimatedHeightForRow, else this, else the row
    // height: 0, the default, leaves it to the row height) and asks a row's
    // real height only as it comes into view, so a list of thousands of rows
    // lays out in the time of a screenful, however its rows are measured.
    int estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(int height) { m_estimatedRowHeight = qMax(0, height); }
    // Every row this high (0, the default, for rows of their own heights): layout
    // then asks no row for its height or estimate, so a list of thousands of one
    // kind of row costs what a screenful does, as a list view of uniform items.
    int uniformRowHeight() const { return m_uniformRowHeight; }
    void setUniformRowHeight(int height) { m_uniformRowHeight = qMax(0, height); }
    void setSectionHeaderHeight(int height) { m_sectionHeaderHeight = height; }
    void setSectionFooterHeight(int height) { m_sectionFooterHeight = height; }

    // Rows by identifier: `dequeueReusableCell` hands out a kept row, or a new
    // one from the factory registered for the identifier, or nullptr.
    void registerCell(const QString& identifier, std::function<TableViewCell*()> factory);
    TableViewCell* dequeueReusableCell(const QString& identifier);

    void reloadData();
    void reloadRows(const QList<IndexPath>& paths);
    // The data source has already dropped or added them; the table reloads.
    void deleteRows(const QList<IndexPath>& paths);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    TableViewCell* cellForRow(const IndexPath& path) const;
    QList<TableViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    // The row at a point of the content.
    std::optional<IndexPath> indexPathForRowAt(QPoint contentPoint) const;
    QRect rectForRow(const IndexPath& path) const;
    QRect rectForHeader(int section) const;
    QRect rectForFooter(int section) const;
    // The section header or footer view on screen, if any.
    QWidget* headerViewForSection(int section) const;
    QWidget* footerViewForSection(int section) const;
    void scrollToRow(const IndexPath& path, ScrollPosition position, bool animated = false);

    void setTableHeaderView(QWidget* view);
    QWidget* tableHeaderView() const { return m_tableHeader; }
    void setTableFooterView(QWidget* view);
    QWidget* tableFooterView() const { return m_tableFooter; }

    void setSeparatorStyle(Separator style);
    void setSeparatorColor(const QColor& color);
    void setSeparatorInsets(int left, int right = 0);

    // Selection.
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    void setAllowsMultipleSelection(bool allows) { m_allowsMultipleSelection = allows; }
    void setAllowsSelectionDuringEditing(bool allows) { m_allowsSelectionDuringEditing = allows; }
    void setAllowsMultipleSelectionDuringEditing(bool allows) { m_allowsMultipleDuringEditing = allows; }
    bool allowsMultipleSelectionDuringEditing() const { return m_allowsMultipleDuringEditing; }
    void selectRow(const IndexPath& path, bool animated = false, ScrollPosition position = ScrollPosition::None);
    void deselectRow(const IndexPath& path, bool animated = false);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    QList<IndexPath> indexPathsForSelectedRows() const;

    // Editing: the whole table in editing mode, or one row swiped open.
    bool isEditing() const { return m_editing || m_swiped.has_value(); }
    virtual void setEditing(bool editing, bool animated = false);
    std::optional<IndexPath> swipedRow() const { return m_swiped; }
    // How wide the content of the row at `path` is laid out in the mode the
    // table is in: narrower by the editing control while one shows. A row
    // whose height follows its texts is measured at this width.
    int contentWidthOfRow(const IndexPath& path) const;
    // The delete button of the swiped row while it shows.
    Button* deleteConfirmationButton() const;

    bool canDrag(Qt::Orientation orientation, QPoint pos) const override;
    void dragStarted(Qt::Orientation orientation, QPoint pos) override;
    void dragMoved(QPoint translation) override;
    void dragEnded() override;

protected:
    void contentOffsetChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A section's place; its rows' places are in the flat row arrays from
    // `firstRow`, so a table of thousands of sections holds three small arrays,
    // not a list per section. Titles are asked when a header or footer is made
    // (or when its height depends on whether there is one).
    struct SectionLayout
    {
        int top = 0;
        int bottom = 0;
        int headerHeight = 0;
        int footerHeight = 0;
        int firstRow = 0;
        int rowCount = 0;
    };

    // The first section that ends below `y` (the number of sections if none).
    int firstSectionEndingBelow(int y) const;
    // The first row of a section that ends below `y` (its row count if none).
    int firstRowEndingBelow(const SectionLayout& section, int y) const;
    int defaultSupplementaryHeight(bool header, int section);
    void computeLayout();
    // The row's real height: the delegate's, the table's or the row's content's.
    int heightOfRow(const IndexPath& path);
    // Where a row stands until it comes into view when its delegate gives no
    // estimate of its own: the table's estimate, else its row height.
    int estimateOfTable() const;
    int measureRow(const IndexPath& path);
    // Gives a row still at its estimate its real height; the rows, sections
    // and table footer below it move by the difference, which is returned.
    int measureEstimatedRow(const IndexPath& path);
    // Measures the rows at their estimate between two content heights; whether any was.
    bool measureRowsBetween(int top, int bottom);
    // The rows in view that are still at their estimate are measured; a row
    // above the view's top edge that changes moves the offset with it, so what
    // shows stays where it is.
    void measureRowsInView();
    // The first row ending below a content height, for keeping it in place.
    std::optional<IndexPath> rowEndingBelow(int y) const;
    // The offset that shows a row's rect at a position.
    qreal offsetShowing(const QRect& rect, ScrollPosition position) const;
    void layoutVisible();
    void layoutSupplementary(bool header, int section, const QRect& visible);
    void recycle(TableViewCell* cell);
    void recycleAll();
    TableViewCell* makeCell(const IndexPath& path);
    void placeMadeCell(TableViewCell* cell, const IndexPath& path);
    void applyCellState(TableViewCell* cell, const IndexPath& path);
    // Whether the row at `path` shows an editing control (a check or a delete circle) now.
    bool showsEditingControl(const IndexPath& path) const;
    bool isValid(const IndexPath& path) const;

    // Touches on rows (from the content view).
    void tapRow(const IndexPath& path);
    void setSelectedState(const IndexPath& path, bool selected);
    bool canSwipe(const IndexPath& path) const;
    void openSwipe(const IndexPath& path);
    void closeSwipe(bool tell = true);
    void commitDelete();

    Style m_style;
    Delegate<TableViewDataSource> m_dataSource;
    Delegate<TableViewDelegate> m_delegate;
    int m_rowHeight = DefaultRowHeight;
    int m_sectionHeaderHeight = -1;
    int m_sectionFooterHeight = -1;
    QVector<SectionLayout> m_sections;
    QVector<int> m_rowTops;
    QVector<int> m_rowHeights;
    // Rows placed at their estimate and not measured since (flat, as m_rowTops).
    QVector<bool> m_rowEstimated;
    int m_estimatedRows = 0;
    // Whether the layout placed any row at an estimate.
    bool m_placedByEstimate = false;
    int m_estimatedRowHeight = 0;
    int m_uniformRowHeight = 0;
    int m_contentHeight = 0;
    QMap<IndexPath, TableViewCell*> m_visible;
    QHash<int, QPointer<QWidget>> m_headers;
    QHash<int, QPointer<QWidget>> m_footers;
    ReusePool m_pool;
    ViewLending m_lending;
    QPointer<QWidget> m_tableHeader;
    QPointer<QWidget> m_tableFooter;
    Separator m_separatorStyle = Separator::SingleLine;
    QColor m_separatorColor = QColor(200, 199, 204);
    int m_separatorLeft = 15;
    int m_separatorRight = 0;
    bool m_allowsSelection = true;
    bool m_allowsMultipleSelection = false;
    bool m_allowsSelectionDuringEditing = false;
    bool m_allowsMultipleDuringEditing = false;
    QSet<IndexPath> m_selected;
    std::optional<IndexPath> m_pressed;
    bool m_pressClosedSwipe = false;
    bool m_editing = false;
    std::optional<IndexPath> m_swiped;
    QPointer<Button> m_deleteButton;
    bool m_swipeDrag = false;
    QPointer<TableViewCell> m_cellDrag;
    int m_cellDragDx = 0;
    std::optional<IndexPath> m_swipeCandidate;
    int m_swipeStart = 0;
    bool m_layingOut = false;
};

} // namespace ui
