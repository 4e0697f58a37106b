#pragma once

#include "scroll/RefreshControl.h"

namespace ui {

// The pull-down header of a list: pulled beyond its height and let go, it
// starts refreshing, stays in view and runs its action; endRefreshing puts
// the list back.
class RefreshHeader : public RefreshControl
{
    Q_OBJECT
public:
    explicit RefreshHeader(std::function<void()> action = {}, QWidget* parent = nullptr);

    void beginRefreshing() override;
    void endRefreshing() override;

protected:
    bool arrowPointsUp() const override { return false; }

private:
    qreal pulled() const override;
};

} // namespace ui
