#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `layout` each time `view` changes its size, for a screen that places
// its views by hand at the points of its design. The watch goes with the view.
void layoutOnResize(QWidget* view, std::function<void()> layout);

} // namespace ui
