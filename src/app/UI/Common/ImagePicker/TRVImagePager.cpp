/*
 * Keeps the page objects in the same order as the views given to the paging view, so one index
 * serves both. With no pages the index is -1, the current page is null and no index can be set.
 */
#include "UI/Common/ImagePicker/TRVImagePager.h"

#include "UI/Common/ImagePicker/TRVImageItemViewController.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"

#include "controls/PageControl.h"
#include "scroll/PagingView.h"

TRVImagePager::TRVImagePager(QWidget* parent) : QWidget(parent)
{
    m_paging = new ui::PagingView(this);
    m_paging->setShowsPageControl(false);
    m_paging->setPageSpacing(PageSpacing);
    connect(m_paging, &ui::PagingView::currentPageChanged, this, &TRVImagePager::pageChanged);
}

void TRVImagePager::setPages(int count, const PageMaker& makePage)
{
    // Deleting a page spares a view that already has a parent, so views taken over by the paging
    // view outlast this line.
    qDeleteAll(m_pages);
    m_pages.clear();
    QList<QWidget*> views;
    for (int i = 0; i < count; ++i) {
        TRVImageItemViewController* item = makePage(i, size());
        item->setParent(this);
        m_pages << item;
        views << item->view();
    }
    m_paging->setPages(views);
}

TRVImageScrollView* TRVImagePager::page(int index) const
{
    // value() gives null outside the list, which covers the -1 that currentPage() passes when
    // there are no pages.
    TRVImageItemViewController* item = m_pages.value(index);
    return item ? item->view() : nullptr;
}

int TRVImagePager::pageIndex() const
{
    return m_pages.isEmpty() ? -1 : m_paging->currentPage();
}

bool TRVImagePager::setPageIndex(int index)
{
    if (index < 0 || index >= m_pages.size())
        return false;
    m_paging->setCurrentPage(index, false);
    return true;
}

void TRVImagePager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_paging->setGeometry(rect());
    // The paging view decides where a page lies, so its position is kept and only the size follows
    // the pager; setFrame also refits the zoom.
    for (TRVImageItemViewController* item : std::as_const(m_pages))
        if (TRVImageScrollView* page = item->view())
            page->setFrame(QRect(page->pos(), size()));
}
