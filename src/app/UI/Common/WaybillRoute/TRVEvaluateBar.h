#pragma once

#include "controls/Button.h"
#include "core/View.h"

#include <QPointer>

// The courier-rating bar at the foot of the member's waybill pages: a white
// bar with a line on top and the round "评价收派员" button, red and shown
// when rating is open, grey and hidden otherwise.
class TRVEvaluateBar
{
public:
    static constexpr int Height = 40;

    explicit TRVEvaluateBar(QWidget* host);

    ui::View* view() const { return m_view; }
    ui::Button* button() const { return m_button; }
    // Colours and shows the bar at the host's foot, over the page.
    void setEnabled(bool enabled);

private:
    QPointer<QWidget> m_host;
    QPointer<ui::View> m_view;
    QPointer<ui::Button> m_button;
};
