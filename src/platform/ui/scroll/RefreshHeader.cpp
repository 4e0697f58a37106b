/*
 * Measures how far a list is pulled past its top and keeps the header in view while refreshing by
 * adding its height to the top inset. endRefreshing takes height() off again, so the height must
 * not change in between. A new inset does not move the content, so both methods also correct the
 * offset when no drag is running.
 */
#include "scroll/RefreshHeader.h"

#include "TextLookup.h"
#include "scroll/ScrollView.h"

namespace ui {

RefreshHeader::RefreshHeader(std::function<void()> action, QWidget* parent) : RefreshControl(std::move(action), parent)
{
    setObjectName(QStringLiteral("refreshHeader"));
    setTitle(State::Idle, platform::lookUpText(QStringLiteral("下拉可以刷新")));
    setTitle(State::Pulling, platform::lookUpText(QStringLiteral("松开立即刷新")));
    setTitle(State::Refreshing, platform::lookUpText(QStringLiteral("正在刷新数据中...")));
}

qreal RefreshHeader::pulled() const
{
    ScrollView* view = scrollView();
    return view ? view->minimumOffset().y() - view->contentOffset().y() : 0;
}

void RefreshHeader::beginRefreshing()
{
    if (isRefreshing())
        return;
    setState(State::Refreshing);
    if (ScrollView* view = scrollView()) {
        QMargins inset = view->contentInset();
        // Let go at -80 with no other inset, the list gets a minimum offset of -54 and settles
        // there, which puts the header's top at 0.
        inset.setTop(inset.top() + height());
        view->setContentInset(inset);
        // In view at once, unless the user holds it further down.
        if (!view->isDragging() && view->contentOffset().y() > view->minimumOffset().y())
            view->setContentOffset(QPointF(view->contentOffset().x(), view->minimumOffset().y()));
    }
    // Last, because an action that finishes at once may call endRefreshing, which needs the state
    // and the inset in place.
    runAction();
}

void RefreshHeader::endRefreshing()
{
    if (!isRefreshing())
        return;
    setState(State::Idle);
    if (ScrollView* view = scrollView()) {
        QMargins inset = view->contentInset();
        inset.setTop(inset.top() - height());
        view->setContentInset(inset);
        // A list scrolled further down meanwhile stays where it is.
        if (!view->isDragging() && view->contentOffset().y() < view->minimumOffset().y())
            view->setContentOffset(QPointF(view->contentOffset().x(), view->minimumOffset().y()));
    }
}

} // namespace ui
