/*
 * Declares a sectioned grid and the two interfaces it talks to: the data source supplies counts
 * and widgets, the delegate sizes, permissions and touch notices. The grid asks for counts and
 * sizes when it computes its layout, and for widgets when their rectangles come into view. Setters
 * for sizes, spacing and sources store the value without a new layout, so call reloadData after
 * changing them.
 */
#pragma once

#include "core/Delegate.h"
#include "core/ReusePool.h"
#include "scroll/ScrollView.h"
#include "table/IndexPath.h"

#include <QHash>
#include <QMap>
#include <QMargins>
#include <QSet>
#include <QVector>

#include <functional>
#include <optional>

namespace ui {

class CollectionView;
class CollectionViewCell;

enum class SupplementaryKind { Header, Footer };

class CollectionViewDataSource
{
public:
    virtual ~CollectionViewDataSource() = default;
    // Grids without sections need not override this; a negative count is treated as zero.
    virtual int numberOfSections(CollectionView* view)
    {
        Q_UNUSED(view);
        return 1;
    }
    virtual int numberOfItems(CollectionView* view, int section) = 0;
    // May return null, which leaves the place empty. Called during layout, so a nested layout
    // request made from here has no effect.
    virtual CollectionViewCell* cellForItem(CollectionView* view, const IndexPath& path) = 0;
    // A section header or footer (usually from dequeueReusableSupplementaryView).
    virtual QWidget* viewForSupplementary(CollectionView* view, SupplementaryKind kind, int section)
    {
        Q_UNUSED(view);
        Q_UNUSED(kind);
        Q_UNUSED(section);
        return nullptr;
    }
};

// Sizes of the flow and touches on items; an invalid size or no inset keeps the grid's own.
class CollectionViewDelegate : public ScrollViewDelegate
{
public:
    // Asked for every item on each layout, on screen or not, so the answer should be cheap.
    virtual QSize sizeForItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
        return {};
    }
    // Zero margins and no value differ: QMargins() removes the inset, while nullopt keeps the
    // grid's own.
    virtual std::optional<QMargins> insetForSection(CollectionView* view, int section)
    {
        Q_UNUSED(view);
        Q_UNUSED(section);
        return std::nullopt;
    }
    // Just the height counts, as headers span the view's width. Return QSize(0, 0) for no header
    // in this section.
    virtual QSize referenceSizeForHeader(CollectionView* view, int section)
    {
        Q_UNUSED(view);
        Q_UNUSED(section);
        return {};
    }
    virtual QSize referenceSizeForFooter(CollectionView* view, int section)
    {
        Q_UNUSED(view);
        Q_UNUSED(section);
        return {};
    }
    // Asked when a tap is completed, not when selectItem is called from code.
    virtual bool shouldSelectItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
        return true;
    }
    virtual void didSelectItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
    // Reports changes made by taps; deselectItem and reloadData stay silent.
    virtual void didDeselectItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
    // Asked when a finger comes down on an item; an item that may not light
    // up cannot be chosen by that touch either.
    virtual bool shouldHighlightItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
        return true;
    }
    virtual void didHighlightItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
    // Sent on release even if the finger has left the item, and before any selection notice.
    virtual void didUnhighlightItem(CollectionView* view, const IndexPath& path)
    {
        Q_UNUSED(view);
        Q_UNUSED(path);
    }
};

// A grid of items that flow left to right in lines, in sections with headers
// and footers, with single or multiple selection and reuse by identifier.
class CollectionView : public ScrollView
{
    Q_OBJECT
public:
    explicit CollectionView(QWidget* parent = nullptr);
    ~CollectionView() override;

    void setDataSource(CollectionViewDataSource* source) { m_source = source; }
    void setDelegate(CollectionViewDelegate* delegate);

    void setItemSize(QSize size) { m_itemSize = size; }
    void setMinimumLineSpacing(int spacing) { m_lineSpacing = spacing; }
    void setMinimumInteritemSpacing(int spacing) { m_itemSpacing = spacing; }
    void setSectionInset(const QMargins& inset) { m_sectionInset = inset; }
    void setHeaderReferenceSize(QSize size) { m_headerSize = size; }
    void setFooterReferenceSize(QSize size) { m_footerSize = size; }

    void registerCell(const QString& identifier, std::function<CollectionViewCell*()> factory);
    CollectionViewCell* dequeueReusableCell(const QString& identifier);
    void registerSupplementaryView(SupplementaryKind kind, const QString& identifier, std::function<QWidget*()> factory);
    QWidget* dequeueReusableSupplementaryView(SupplementaryKind kind, const QString& identifier);

    void reloadData();
    // This and numberOfItems describe the last layout, so they can lag behind the data source
    // until the next reload.
    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfItems(int section) const;
    // Null for an item that is off screen, even if it exists.
    CollectionViewCell* cellForItem(const IndexPath& path) const { return m_visible.value(path); }
    QList<CollectionViewCell*> visibleCells() const { return m_visible.values(); }
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
    std::optional<IndexPath> indexPathForItemAt(QPoint contentPoint) const;
    QRect rectForItem(const IndexPath& path) const;
    QRect rectForSupplementary(SupplementaryKind kind, int section) const;
    QWidget* supplementaryView(SupplementaryKind kind, int section) const;
    void scrollToItem(const IndexPath& path, bool animated = false);

    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    // Turning this off keeps an existing multiple selection until the next selectItem or accepted
    // tap reduces it to one.
    void setAllowsMultipleSelection(bool allows) { m_allowsMultiple = allows; }
    // Does not consult or notify the delegate, and ignores setAllowsSelection.
    void selectItem(const IndexPath& path);
    void deselectItem(const IndexPath& path);
    QList<IndexPath> indexPathsForSelectedItems() const;

protected:
    void contentOffsetChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rectangles in content coordinates, so scrolling does not change them.
    struct SectionLayout
    {
        QRect header;
        QRect footer;
        QVector<QRect> items;
    };
    void computeLayout();
    void layoutVisible();
    void recycle(CollectionViewCell* cell);
    void recycleSupplementary(QWidget* view);
    void recycleAll();
    void setSelectedState(const IndexPath& path, bool selected);
    void tapItem(const IndexPath& path);
    static QString poolKey(SupplementaryKind kind, const QString& identifier);

    Delegate<CollectionViewDataSource> m_source;
    Delegate<CollectionViewDelegate> m_delegate;
    QSize m_itemSize = QSize(50, 50);
    int m_lineSpacing = 10;
    int m_itemSpacing = 10;
    QMargins m_sectionInset;
    // Invalid until set, which gives sections no header or footer unless the delegate supplies a
    // size.
    QSize m_headerSize;
    QSize m_footerSize;
    // Indexed by section and rebuilt as a whole by computeLayout.
    QVector<SectionLayout> m_sections;
    // Cells now in use, keyed by path; an item without an entry has no widget.
    QMap<IndexPath, CollectionViewCell*> m_visible;
    // QPointer turns null if a view is deleted elsewhere, so layoutVisible can replace it.
    QHash<int, QPointer<QWidget>> m_headers;
    QHash<int, QPointer<QWidget>> m_footers;
    ReusePool m_pool;
    ViewLending m_lending;
    bool m_allowsSelection = true;
    bool m_allowsMultiple = false;
    // May include items that are off screen and have no cell.
    QSet<IndexPath> m_selected;
    // The item held down, set from an accepted press until its release.
    std::optional<IndexPath> m_pressed;
    // Set while layoutVisible runs, to turn away nested calls.
    bool m_layingOut = false;
};

} // namespace ui
