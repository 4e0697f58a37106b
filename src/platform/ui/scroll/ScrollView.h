#pragma once

#include "core/Delegate.h"
#include "core/Layer.h"

#include <QMargins>
#include <QPointer>
#include <QPointF>
#include <QWidget>

namespace ui {

class LoadMoreFooter;
class RefreshHeader;
class ScrollView;

// Hears a scroll view move.
class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* scrollView) { Q_UNUSED(scrollView); }
    virtual void scrollViewWillBeginDragging(ScrollView* scrollView) { Q_UNUSED(scrollView); }
    virtual void scrollViewDidEndDragging(ScrollView* scrollView, bool willDecelerate)
    {
        Q_UNUSED(scrollView);
        Q_UNUSED(willDecelerate);
    }
    virtual void scrollViewDidEndDecelerating(ScrollView* scrollView) { Q_UNUSED(scrollView); }
    virtual void scrollViewDidEndScrollingAnimation(ScrollView* scrollView) { Q_UNUSED(scrollView); }
    virtual void scrollViewDidZoom(ScrollView* scrollView) { Q_UNUSED(scrollView); }
};

// A view onto a larger content view, moved by dragging (with a rubber band
// beyond the edges) or the mouse wheel. Its own animations (settling back,
// paging, animated offsets) run on the platform scheduler, 250 ms long.
// It carries the pull-down refresh header and the pull-up load-more footer.
class ScrollView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SettleMs = 250;

    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // Subviews of the scrolled content go here, in content coordinates.
    QWidget* contentView() const { return m_content; }
    QSize contentSize() const { return m_contentSize; }
    void setContentSize(const QSize& size);
    QPointF contentOffset() const { return m_offset; }
    void setContentOffset(const QPointF& offset, bool animated = false);
    QMargins contentInset() const { return m_inset; }
    void setContentInset(const QMargins& inset);
    QPointF minimumOffset() const;
    QPointF maximumOffset() const;
    void scrollRectToVisible(const QRect& rect, bool animated = false);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setAlwaysBounceVertical(bool bounce) { m_bounceVertical = bounce; }
    void setAlwaysBounceHorizontal(bool bounce) { m_bounceHorizontal = bounce; }
    bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool paging) { m_paging = paging; }
    // The page shown (by width) while paging.
    int currentPage() const;
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_animation != 0; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* scrollDelegate() const { return m_delegate.get(); }

    const Layer& layer() const { return m_layer; }
    void setBackgroundColor(const QColor& color);

    // Pull to refresh and load more; the scroll view owns them.
    void setRefreshHeader(RefreshHeader* header);
    RefreshHeader* refreshHeader() const;
    void setLoadMoreFooter(LoadMoreFooter* footer);
    LoadMoreFooter* loadMoreFooter() const;
    void removeLoadMoreFooter();

    // --- drags, driven by the kit's touch tracking ---
    // Whether a drag starting at `pos` (in this view) along `orientation` is this view's.
    virtual bool canDrag(Qt::Orientation orientation, QPoint pos) const;
    virtual void dragStarted(Qt::Orientation orientation, QPoint pos);
    virtual void dragMoved(QPoint translation);
    virtual void dragEnded();

Q_SIGNALS:
    void scrolled();
    void scrollingEnded();

protected:
    // The offset moved: subclasses lay out what became visible.
    virtual void contentOffsetChanged() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool canScrollVertically() const;
    bool canScrollHorizontally() const;
    void applyOffset(const QPointF& offset);
    void stopAnimation();

private:
    void layoutContent();
    void layoutRefreshViews();
    void settle();
    void animateTo(const QPointF& target, bool decelerating);

    QWidget* m_content = nullptr;
    QSize m_contentSize;
    QPointF m_offset;
    QMargins m_inset;
    bool m_scrollEnabled = true;
    bool m_bounces = true;
    bool m_bounceVertical = false;
    bool m_bounceHorizontal = false;
    bool m_paging = false;
    bool m_dragging = false;
    Qt::Orientation m_dragOrientation = Qt::Vertical;
    QPointF m_dragStartOffset;
    quint64 m_animation = 0;
    Delegate<ScrollViewDelegate> m_delegate;
    Layer m_layer;
    QPointer<RefreshHeader> m_header;
    QPointer<LoadMoreFooter> m_footer;
};

} // namespace ui
