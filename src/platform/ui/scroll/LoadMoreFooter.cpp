/*
 * Measures how far a list is pulled past its bottom and, while more rows load, widens the bottom
 * inset so that the footer stays in view. Refreshing starts from the drag handling in
 * RefreshControl, a click on the footer or a direct call. beginRefreshing and endRefreshing are a
 * pair over m_added, the exact inset to take back.
 */
#include "scroll/LoadMoreFooter.h"

#include "TextLookup.h"
#include "scroll/ScrollView.h"

#include <QMouseEvent>

namespace ui {

LoadMoreFooter::LoadMoreFooter(std::function<void()> action, QWidget* parent)
    : RefreshControl(std::move(action), parent)
{
    setObjectName(QStringLiteral("loadMoreFooter"));
    setTitle(State::Idle, platform::lookUpText(QStringLiteral("上拉可以加载更多")));
    setTitle(State::Pulling, platform::lookUpText(QStringLiteral("松开立即加载更多")));
    setTitle(State::Refreshing, platform::lookUpText(QStringLiteral("正在加载更多的数据...")));
}

qreal LoadMoreFooter::pulled() const
{
    ScrollView* view = scrollView();
    return view ? view->contentOffset().y() - view->maximumOffset().y() : 0;
}

void LoadMoreFooter::beginRefreshing()
{
    if (isRefreshing())
        return;
    setState(State::Refreshing);
    if (ScrollView* view = scrollView()) {
        // Room for the footer below the rows, and below the visible area when the rows are few.
        const int visible = view->height() - view->contentInset().top() - view->contentInset().bottom();
        // A view 480 high without insets and rows of 300 give 54 + 180 = 234, so the maximum
        // offset is 300 + 234 - 480 = 54, the footer's height. Set before setContentInset, whose
        // layout reads addedInset().
        m_added = height() + qMax(0, visible - view->contentSize().height());
        QMargins inset = view->contentInset();
        inset.setBottom(inset.bottom() + m_added);
        view->setContentInset(inset);
    }
    runAction();
}

void LoadMoreFooter::endRefreshing()
{
    if (!isRefreshing())
        return;
    setState(State::Idle);
    if (ScrollView* view = scrollView()) {
        QMargins inset = view->contentInset();
        inset.setBottom(inset.bottom() - m_added);
        m_added = 0;
        view->setContentInset(inset);
        // If new rows raised the maximum, the list stays where it is.
        if (!view->isDragging() && view->contentOffset().y() > view->maximumOffset().y())
            view->setContentOffset(QPointF(view->contentOffset().x(), view->maximumOffset().y()));
    }
}

void LoadMoreFooter::mousePressEvent(QMouseEvent* event) { event->accept(); }

void LoadMoreFooter::mouseReleaseEvent(QMouseEvent* event)
{
    // A drag begun on the footer ends for it in DragTracker's far away release, which fails this
    // test.
    if (rect().contains(event->position().toPoint()))
        beginRefreshing();
}

} // namespace ui
