/*
 * Runs each animation as a chain of one-shot scheduler timers. start() stores a record under a
 * fresh handle in a map shared by the whole process and schedules the first frame; each frame
 * finds its record by handle, works out the progress from the clock, and either schedules the next
 * frame or removes the record and completes. The timers carry the handle alone, so a frame whose
 * animation has ended finds no record and does nothing. Callbacks may call back into these
 * functions, which is why the order of erasing, scheduling and calling matters.
 */
#include "core/Animation.h"

#include "Scheduler.h"

#include <QObject>
#include <QtMath>

#include <map>

namespace ui {

namespace {
constexpr qint64 FrameMs = 16;

struct Running
{
    QPointer<QObject> context;
    // A QPointer is null both when no object was given and when the object has gone; this tells
    // the two apart, so that an animation without a context is not dropped.
    bool hasContext = false;
    qint64 start = 0;
    int duration = 0;
    Animation::Step step;
    Animation::Done done;
    Animation::Curve curve = Animation::Curve::EaseInOut;
    platform::Scheduler* scheduler = nullptr;
    platform::Scheduler::TimerId timer = 0;
};

std::map<quint64, Running>& running()
{
    static std::map<quint64, Running> map;
    return map;
}

// Begins at 1, as 0 is the answer of start() for an animation that is already over.
quint64 nextHandle = 1;

void stopTimer(Running& r)
{
    if (r.scheduler && r.timer && platform::Scheduler::isAlive(r.scheduler))
        r.scheduler->cancel(r.timer);
    r.timer = 0;
}

// Runs a frame; removes and completes the animation when its time is up.
void frame(quint64 handle)
{
    auto it = running().find(handle);
    if (it == running().end())
        return;
    Running& r = it->second;
    if (r.hasContext && r.context.isNull()) {
        stopTimer(r);
        running().erase(it);
        return;
    }
    platform::Scheduler& clock =
        platform::Scheduler::isAlive(r.scheduler) ? *r.scheduler : platform::Scheduler::current();
    // With its clock gone the animation counts as having used its full time, so it completes below
    // and never reaches the schedule call on the missing clock.
    const qint64 elapsed = platform::Scheduler::isAlive(r.scheduler) ? clock.now() - r.start : r.duration;
    // finish() sets the duration to 0, which gives 1 here without a division. A late frame is
    // clamped: 400 ms into 350 ms is 1.
    const qreal t = r.duration <= 0 ? 1.0 : qBound<qreal>(0, qreal(elapsed) / r.duration, 1);
    // A copy, since the step may cancel this animation and so destroy the stored function while it
    // runs.
    Animation::Step step = r.step;
    if (t >= 1) {
        // Taken out before the erase destroys the record. With the record gone first, the
        // callbacks see the animation as no longer running and may start another.
        Animation::Done done = std::move(r.done);
        stopTimer(r);
        running().erase(it);
        if (step)
            step(1);
        if (done)
            done();
        return;
    }
    // The next frame comes a frame later, or exactly at the end, so that an
    // animation of 350 ms is over when the clock has moved 350 ms.
    r.timer = r.scheduler->schedule(qMin<qint64>(FrameMs, r.duration - elapsed), [handle] { frame(handle); });
    // Comes after the scheduling: a step that cancels the animation then also cancels the new
    // timer, and the record is not touched afterwards.
    if (step)
        step(Animation::ease(t, r.curve));
}
} // namespace

qreal Animation::ease(qreal t, Curve curve)
{
    // At t = 0.5 EaseIn gives 0.25, EaseOut 0.75 and EaseInOut 0.5.
    switch (curve) {
    case Curve::Linear:
        return t;
    case Curve::EaseIn:
        return t * t;
    case Curve::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case Curve::EaseInOut:
        return (1 - qCos(t * M_PI)) / 2;
    }
    return t;
}

quint64 Animation::start(QObject* context, int durationMs, Step step, Done done, Curve curve)
{
    if (durationMs <= 0) {
        if (step)
            step(1);
        if (done)
            done();
        return 0;
    }
    const quint64 handle = nextHandle++;
    Running r;
    r.context = context;
    r.hasContext = context != nullptr;
    r.scheduler = &platform::Scheduler::current();
    r.start = r.scheduler->now();
    r.duration = durationMs;
    r.step = std::move(step);
    r.done = std::move(done);
    r.curve = curve;
    r.timer = r.scheduler->schedule(qMin<qint64>(FrameMs, durationMs), [handle] { frame(handle); });
    running().emplace(handle, std::move(r));
    // The record was moved into the map, so it is looked up there. This step to 0 runs before the
    // caller has the handle.
    if (auto it = running().find(handle); it != running().end() && it->second.step)
        it->second.step(0);
    return handle;
}

void Animation::cancel(quint64 handle)
{
    auto it = running().find(handle);
    if (it == running().end())
        return;
    stopTimer(it->second);
    running().erase(it);
}

void Animation::finish(quint64 handle)
{
    auto it = running().find(handle);
    if (it == running().end())
        return;
    it->second.duration = 0;
    frame(handle);
}

bool Animation::isRunning(quint64 handle) { return running().count(handle) != 0; }

bool Animation::anyRunning(const std::function<bool(QObject* context)>& counts)
{
    // One left by a clock that has gone, or whose object has gone, moves no more.
    for (const auto& [handle, r] : running()) {
        Q_UNUSED(handle);
        if (platform::Scheduler::isAlive(r.scheduler) && r.scheduler == &platform::Scheduler::current() &&
            !(r.hasContext && r.context.isNull()) && (!counts || !r.hasContext || counts(r.context.data())))
            return true;
    }
    return false;
}

} // namespace ui
