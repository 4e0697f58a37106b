#pragma once

#include "scroll/RefreshControl.h"

namespace ui {

// The pull-up footer of a list: it lies below the rows; pulled up beyond its
// height and let go (or touched), it starts refreshing, stays in view and
// runs its action to load the next page.
class LoadMoreFooter : public RefreshControl
{
    Q_OBJECT
public:
    explicit LoadMoreFooter(std::function<void()> action = {}, QWidget* parent = nullptr);

    void beginRefreshing() override;
    void endRefreshing() override;
    // The bottom inset it added to its scroll view while refreshing.
    int addedInset() const { return m_added; }

protected:
    bool arrowPointsUp() const override { return true; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qreal pulled() const override;

    int m_added = 0;
};

} // namespace ui
