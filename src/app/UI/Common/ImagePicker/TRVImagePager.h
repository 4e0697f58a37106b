#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TRVImageItemViewControllerDataSource;
class TRVImageScrollView;

namespace ui {
class PagingView;
}

// Zoomable photo pages side by side, turned by a swipe: what the photo pager
// and the chosen-photos preview show.
class TRVImagePager : public QWidget
{
    Q_OBJECT
public:
    explicit TRVImagePager(QWidget* parent = nullptr);

    void setPages(int count, TRVImageItemViewControllerDataSource* source, const QString& tapNotification);
    int count() const { return int(m_pages.size()); }
    int pageIndex() const;
    // Ignored outside 0 .. count − 1.
    bool setPageIndex(int index);
    TRVImageScrollView* page(int index) const { return m_pages.value(index); }
    TRVImageScrollView* currentPage() const { return page(pageIndex()); }
    ui::PagingView* pagingView() const { return m_paging; }

Q_SIGNALS:
    // The user swiped to another page.
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::PagingView* m_paging = nullptr;
    QList<TRVImageScrollView*> m_pages;
};
