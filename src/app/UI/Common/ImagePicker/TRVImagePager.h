#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class TRVImageItemViewController;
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
    // The white gap between two photos while a swipe turns them.
    static constexpr int PageSpacing = 30;

    explicit TRVImagePager(QWidget* parent = nullptr);

    // Replaces the pages with `count` new ones of the pager's size, page i made by
    // `makePage(i, size)`; the pager keeps them.
    using PageMaker = std::function<TRVImageItemViewController*(int pageIndex, QSize pageSize)>;
    void setPages(int count, const PageMaker& makePage);
    int count() const { return int(m_pages.size()); }
    int pageIndex() const;
    // Ignored outside 0 .. count − 1.
    bool setPageIndex(int index);
    TRVImageScrollView* page(int index) const;
    TRVImageScrollView* currentPage() const { return page(pageIndex()); }
    ui::PagingView* pagingView() const { return m_paging; }

Q_SIGNALS:
    // The user swiped to another page.
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::PagingView* m_paging = nullptr;
    QList<TRVImageItemViewController*> m_pages;
};
