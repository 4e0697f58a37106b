#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// The dots under a paging view; a touch left or right of the current dot
// moves one page that way and reports it.
class PageControl : public QWidget
{
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    // From code: no report.
    void setCurrentPage(int page);
    void setHidesForSinglePage(bool hides);
    void setPageIndicatorTintColor(const QColor& color);
    void setCurrentPageIndicatorTintColor(const QColor& color);

Q_SIGNALS:
    void valueChanged(int page);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateVisibility();

    int m_pages = 0;
    int m_current = 0;
    bool m_hidesForSinglePage = false;
    QColor m_tint = QColor(255, 255, 255, 100);
    QColor m_currentTint = Qt::white;
};

} // namespace ui
