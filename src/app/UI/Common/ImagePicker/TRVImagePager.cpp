#include "UI/Common/ImagePicker/TRVImagePager.h"

#include "UI/Common/ImagePicker/TRVImageScrollView.h"

#include "controls/PageControl.h"
#include "scroll/PagingView.h"

TRVImagePager::TRVImagePager(QWidget* parent) : QWidget(parent)
{
    m_paging = new ui::PagingView(this);
    m_paging->setShowsPageControl(false);
    connect(m_paging, &ui::PagingView::currentPageChanged, this, &TRVImagePager::pageChanged);
}

void TRVImagePager::setPages(int count, TRVImageItemViewControllerDataSource* source, const QString& tapNotification)
{
    m_pages.clear();
    QList<QWidget*> views;
    for (int i = 0; i < count; ++i) {
        auto* page = new TRVImageScrollView(tapNotification);
        page->setDataSource(source);
        page->resize(size());
        page->setIndex(i);
        m_pages << page;
        views << page;
    }
    m_paging->setPages(views);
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
    for (TRVImageScrollView* page : m_pages)
        page->setFrame(QRect(page->pos(), size()));
}
