#pragma once

namespace ui {

// The start-up benchmark's hook. When the environment variable
// TRELVO_FIRST_FRAME_FD names an open file descriptor, the first time a
// top-level window has been painted the program writes the monotonic clock's
// reading (nanoseconds, std::chrono::steady_clock) and a newline there, then
// quits. Without the variable it does nothing at all, so normal runs are not
// touched. Call it once, after the application object exists and before the
// first window is shown.
void reportFirstFrameWhenAsked();

} // namespace ui
