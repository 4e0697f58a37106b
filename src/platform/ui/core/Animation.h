#pragma once

#include <QPointer>

#include <functional>

class QObject;

namespace ui {

// The kit's animations run on the platform scheduler, so that a test moves
// them with the manual clock and never waits: `step` receives the eased
// progress from 0 to 1 about every 16 ms, `done` runs once at the end.
// An animation ends silently when its context object is destroyed.
class Animation
{
public:
    enum class Curve { Linear, EaseInOut, EaseOut, EaseIn };
    using Step = std::function<void(qreal)>;
    using Done = std::function<void()>;

    // Starts an animation; a duration of 0 or less steps to 1 and finishes at once.
    // Answers a handle that `cancel` and `finish` accept (0 when it already finished).
    static quint64 start(QObject* context, int durationMs, Step step, Done done = {},
                         Curve curve = Curve::EaseInOut);
    // Stops the animation where it is; `done` does not run.
    static void cancel(quint64 handle);
    // Jumps to the end: the last step and `done` run now.
    static void finish(quint64 handle);
    static bool isRunning(quint64 handle);
    // Whether any animation is under way on the current clock (tests look at
    // screens at rest); with `counts`, only one whose object it accepts (one
    // without an object always counts).
    static bool anyRunning(const std::function<bool(QObject* context)>& counts = {});

    static qreal ease(qreal t, Curve curve);
};

} // namespace ui
