#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

class PageControl;
class ScrollView;

// Pages side by side, one per width, turned by a swipe or by the dots below
// them (banners, guide pages). It takes the page views.
class PagingView : public QWidget
{
    Q_OBJECT
public:
    explicit PagingView(QWidget* parent = nullptr);

    void setPages(const QList<QWidget*>& pages);
    QList<QWidget*> pages() const;
    int currentPage() const { return m_current; }
    // From code: no report.
    void setCurrentPage(int page, bool animated = false);
    ScrollView* scrollView() const { return m_scroll; }
    PageControl* pageControl() const { return m_dots; }
    void setShowsPageControl(bool shows);
    // A gap between neighbouring pages, seen while a swipe turns them (0: none).
    // Each page keeps the view's size; a page turn moves by the width and the gap.
    void setPageSpacing(int spacing);
    int pageSpacing() const { return m_spacing; }

Q_SIGNALS:
    // The user turned to another page (after the page settled).
    void currentPageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPages();
    void settled();

    ScrollView* m_scroll = nullptr;
    PageControl* m_dots = nullptr;
    QList<QPointer<QWidget>> m_pages;
    int m_current = 0;
    bool m_showsDots = true;
    int m_spacing = 0;
};

} // namespace ui
