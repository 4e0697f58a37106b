/*
 * Lays pages out in a row inside a paging ScrollView and keeps m_current, the scroll offset and
 * the dots in step. A swipe is reported through scrollingEnded and settled, a change made in the
 * dots at once, and setCurrentPage itself emits nothing. Changes of size, gap or pages go through
 * layoutPages and then place the current page again.
 */
#include "scroll/PagingView.h"

#include "controls/PageControl.h"
#include "core/Alive.h"
#include "scroll/ScrollView.h"

namespace ui {

PagingView::PagingView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pagingView"));
    m_scroll = new ScrollView(this);
    m_scroll->setPagingEnabled(true);
    m_dots = new PageControl(this);
    m_dots->setHidesForSinglePage(true);
    connect(m_scroll, &ScrollView::scrollingEnded, this, &PagingView::settled);
    connect(m_dots, &PageControl::valueChanged, this, [this](int page) {
        setCurrentPage(page, true);
        Q_EMIT currentPageChanged(page);
    });
    resize(320, 160);
}

void PagingView::setPages(const QList<QWidget*>& pages)
{
    // Pages missing from the new list are deleted; a page in both lists is kept.
    for (const auto& page : std::as_const(m_pages)) {
        if (page && !pages.contains(page))
            page->deleteLater();
    }
    m_pages.clear();
    for (QWidget* page : pages) {
        page->setParent(m_scroll->contentView());
        // Moving to a new parent hides a widget, so it has to be shown again.
        page->show();
        m_pages.append(page);
    }
    m_dots->setNumberOfPages(int(m_pages.size()));
    // The inner qMax makes this 0, not -1, when there are no pages.
    m_current = qBound(0, m_current, qMax(0, int(m_pages.size()) - 1));
    layoutPages();
    setCurrentPage(m_current);
}

QList<QWidget*> PagingView::pages() const { return alive(m_pages); }

void PagingView::setCurrentPage(int page, bool animated)
{
    if (m_pages.isEmpty())
        return;
    // Set before the scroll, so that settled() finds the same page when an animated turn arrives
    // and does not report it.
    m_current = qBound(0, page, int(m_pages.size()) - 1);
    m_dots->setCurrentPage(m_current);
    // With a width of 320 and a gap of 20, page 2 lies at 680, which the 340 wide scroll view also
    // reads as page 2.
    m_scroll->setContentOffset(QPointF(m_current * (width() + m_spacing), 0), animated);
}

void PagingView::setPageSpacing(int spacing)
{
    m_spacing = qMax(0, spacing);
    layoutPages();
    m_scroll->setContentOffset(QPointF(m_current * (width() + m_spacing), 0));
}

void PagingView::setShowsPageControl(bool shows)
{
    m_showsDots = shows;
    m_dots->setVisible(shows && m_pages.size() > 1);
}

void PagingView::settled()
{
    const int page = m_scroll->currentPage();
    if (page == m_current)
        return;
    m_current = page;
    m_dots->setCurrentPage(page);
    Q_EMIT currentPageChanged(page);
}

void PagingView::layoutPages()
{
    // The scroll view runs past the right edge by the gap (clipped there), so
    // that its pages, a width and a gap apart, are turned one at a time.
    const int stride = width() + m_spacing;
    m_scroll->setGeometry(0, 0, stride, height());
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i])
            m_pages[i]->setGeometry(i * stride, 0, width(), height());
    }
    m_scroll->setContentSize(QSize(int(m_pages.size()) * stride, height()));
    m_dots->setGeometry(0, height() - 30, width(), 30);
    m_dots->setVisible(m_showsDots && m_pages.size() > 1);
    m_dots->raise();
}

void PagingView::resizeEvent(QResizeEvent*)
{
    layoutPages();
    // The offset is in points, so the page must be placed anew: without a gap, page 1 moves from
    // 320 to 400 when the width does.
    m_scroll->setContentOffset(QPointF(m_current * (width() + m_spacing), 0));
}

} // namespace ui
