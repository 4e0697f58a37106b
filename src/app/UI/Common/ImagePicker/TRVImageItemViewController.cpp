/*
 * Builds the pages of a photo pager, each a plain object that creates its zooming view at once and
 * hands it out for a widget to show. The factories differ in the class they make and in the
 * notification name given to the view, which decides who hears its taps. The page answers for the
 * view until it gets a parent.
 */
#include "UI/Common/ImagePicker/TRVImageItemViewController.h"

#include "UI/Common/ImagePicker/TRVImageScrollView.h"

TRVImageItemViewController* TRVImageItemViewController::imageItemViewControllerForPageIndex(
    int pageIndex, TRVImageItemViewControllerDataSource* dataSource, QSize pageSize)
{
    return new TRVImageItemViewController(pageIndex, dataSource, pageSize,
                                          TRVImageScrollView::tappedNotification());
}

TRVImageItemViewController::TRVImageItemViewController(int pageIndex,
                                                       TRVImageItemViewControllerDataSource* dataSource,
                                                       QSize pageSize, const QString& tapNotification)
    : m_pageIndex(pageIndex), m_dataSource(dataSource), m_view(new TRVImageScrollView(tapNotification))
{
    // The source and the size first: setting the index asks for the photo and fits it.
    m_view->setDataSource(dataSource);
    m_view->resize(pageSize);
    m_view->setIndex(pageIndex);
}

// A view never shown goes with its page.
TRVImageItemViewController::~TRVImageItemViewController()
{
    // A view with a parent is deleted by that parent, so it is left alone here. The pointer reads
    // null if the view went first.
    if (m_view && !m_view->parent())
        delete m_view;
}

TRVAssetItemViewController* TRVAssetItemViewController::assetItemViewControllerForPageIndex(
    int pageIndex, TRVImageItemViewControllerDataSource* dataSource, QSize pageSize)
{
    return new TRVAssetItemViewController(pageIndex, dataSource, pageSize, tappedNotification());
}
