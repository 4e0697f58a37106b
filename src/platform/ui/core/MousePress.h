#pragma once

class QEvent;

namespace ui {

// Whether `event` puts a finger down. In a desktop window Qt hands a mouse's
// second quick press to widgets as a double-click event, and no press comes
// with it: to a view that counts touches it is a press all the same, or the
// second of two quick taps is lost.
bool isPress(const QEvent* event);

} // namespace ui
