#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `work` once the window holding `view` has painted its next frame (the
// first one, at start-up), right after that frame: for what a screen starts
// as it loads that the frame does not show, so that the frame comes first.
// The watch goes with the view; a view never painted never runs it.
void afterNextFrame(QWidget* view, std::function<void()> work);

} // namespace ui
