#pragma once

#include <functional>
#include <memory>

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

// Work a process does once that a screen would otherwise pay for at its first
// opening (reading a bundled data set), run on a thread of its own of low
// priority (niceness 10) once the first window has been painted: the start-up's
// first frame does not share the processor with it, and the screen opened
// after that finds it done (one opened sooner does it itself, or waits for it).
// Letting the handle go waits for work under way, which must not run on while
// the statics it fills are destroyed at the program's end.
class BackgroundPreparation
{
public:
    virtual ~BackgroundPreparation() = default;
    // True once the work has begun (after the first paint).
    virtual bool started() const = 0;
};

// Called once the environment is final (threads read it) and the application
// object exists; the caller holds what it returns while the application lives.
[[nodiscard]] std::unique_ptr<BackgroundPreparation> prepareAfterFirstPaint(std::function<void()> work);

} // namespace ui
