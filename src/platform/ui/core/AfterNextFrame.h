#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `work` once, right after the window holding `view` has painted its next
// frame: for what a screen would do as it loads that the frame does not show,
// so that the frame comes first. The view need not be in its window yet; the
// window is the one it lies in when that paints. The work waits behind
// everything the frame's own handling posted (a start-up reading of the frame
// comes before it), and runs at the next turn of the event loop after the paint
// (in tests: the next settle or clock advance). The watch goes with the view;
// a view whose window never paints never runs it.
void afterNextFrame(QWidget* view, std::function<void()> work);

} // namespace ui
