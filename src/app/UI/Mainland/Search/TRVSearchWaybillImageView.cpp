#include "UI/Mainland/Search/TRVSearchWaybillImageView.h"

#include "controls/ImageView.h"
#include "core/Image.h"
#include "scroll/ZoomingScrollView.h"

TRVSearchWaybillImageView::TRVSearchWaybillImageView(QWidget* parent) : QWidget(parent) {}

TRVSearchWaybillImageView* TRVSearchWaybillImageView::waybillImageView(QWidget* parent)
{
    auto* view = new TRVSearchWaybillImageView(parent);
    view->resize(300, 300);
    view->m_scrollView = new ui::ZoomingScrollView(view);
    view->m_imageView = new ui::ImageView(view->m_scrollView);
    view->m_imageView->setContentMode(ui::ImageView::ContentMode::AspectFit);
    view->m_scrollView->setZoomScales(MinimumZoomScale, MaximumZoomScale);
    view->fitPicture();
    return view;
}

void TRVSearchWaybillImageView::setImage(const ui::Image& image)
{
    if (!m_imageView)
        return;
    m_imageView->setImage(image);
    fitPicture();
}

void TRVSearchWaybillImageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

void TRVSearchWaybillImageView::fitPicture()
{
    if (!m_scrollView || !m_imageView)
        return;
    m_scrollView->setGeometry(rect());
    // At scale 1 the picture fills the view, and that is how it opens: the
    // 1.9-3.0 bounds hold only once the person zooms (opened at 1.9 from its
    // top-left corner, a signature showed as an empty box).
    m_scrollView->setZoomView(m_imageView, size());
    m_scrollView->showAtScale(1);
}
