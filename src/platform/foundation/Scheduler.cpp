/*
 * Runs delayed tasks on one of two clocks: QTimer objects, or a counter that moves only when
 * advanced. Callers reach whichever scheduler is installed through current(), with the Qt one as
 * fallback. Both hand out ids that stay known until the timer is cancelled or a one-shot fires,
 * and Timer pairs such an id with the scheduler that issued it. A registry of living schedulers
 * lets a Timer find out that its scheduler is gone before calling it.
 */
#include "Scheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <set>

namespace platform {

namespace {
Scheduler*& installed()
{
    static Scheduler* scheduler = nullptr;
    return scheduler;
}

// The Scheduler constructor calls this, so the set is complete before the static QtScheduler is.
// Statics are destroyed in reverse order, so the set still exists when that scheduler's destructor
// erases itself from it.
std::set<const Scheduler*>& liveSchedulers()
{
    static std::set<const Scheduler*> live;
    return live;
}

QtScheduler& qtScheduler()
{
    static QtScheduler scheduler;
    return scheduler;
}
} // namespace

Scheduler::Scheduler() { liveSchedulers().insert(this); }

Scheduler::~Scheduler()
{
    liveSchedulers().erase(this);
    // Without this, current() would return a destroyed scheduler; now it falls back to the Qt one.
    if (installed() == this)
        installed() = nullptr;
}

// The pointer is only looked up as an address, so asking about a destroyed scheduler is allowed.
bool Scheduler::isAlive(const Scheduler* scheduler) { return liveSchedulers().count(scheduler) != 0; }

Scheduler& Scheduler::current()
{
    Scheduler* scheduler = installed();
    return scheduler ? *scheduler : qtScheduler();
}

void Scheduler::install(Scheduler* scheduler) { installed() = scheduler; }

void Scheduler::post(Task task, const QObject* context)
{
    QCoreApplication* app = QCoreApplication::instance();
    // With no application there is no event queue: the task runs at once on the calling thread,
    // and the context is ignored.
    if (!app) {
        task();
        return;
    }
    if (context) {
        // Qt drops a queued functor call whose context object is gone.
        QMetaObject::invokeMethod(const_cast<QObject*>(context), std::move(task), Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
    }
}

// --- QtScheduler ---

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
}

Scheduler::TimerId QtScheduler::schedule(qint64 delayMs, Task task, const QObject* context, bool repeating)
{
    // Ids start at 1, which leaves 0 free to mean "no timer" in Timer.
    const TimerId id = m_nextId++;
    auto* timer = new QTimer;
    timer->setSingleShot(!repeating);
    timer->setInterval(static_cast<int>(std::max<qint64>(0, delayMs)));
    timer->setTimerType(Qt::PreciseTimer);
    // A null guard alone could not tell a context that has been destroyed from one that was never
    // given.
    const bool hasContext = context != nullptr;
    QPointer<const QObject> guard(context);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeating, hasContext, guard, task] {
        if (hasContext && guard.isNull()) {
            cancel(id);
            return;
        }
        // A one-shot is forgotten before its task runs, so the task sees it as no longer
        // scheduled. The timer itself is only deleted later, which keeps this functor and its
        // captures alive during the call.
        if (!repeating)
            cancel(id);
        task();
    });
    // The owner's end ends its timers at once: a long timer (a minute's tick, a
    // request's time limit) of a closed screen would otherwise stay registered
    // with the event loop, which walks its timers at every start, until it fired.
    if (hasContext)
        QObject::connect(context, &QObject::destroyed, timer, [this, id] { cancel(id); });
    m_timers[id] = timer;
    timer->start();
    return id;
}

// An unknown, fired or already cancelled id is ignored. This may run inside the timer's own
// timeout, hence deleteLater() and not delete.
void QtScheduler::cancel(TimerId id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

bool QtScheduler::isScheduled(TimerId id) const { return m_timers.count(id) != 0; }

qint64 QtScheduler::now() const
{
    // The clock starts at the first call, which therefore returns about 0; only differences
    // between readings mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

QDateTime QtScheduler::currentDateTime() const { return QDateTime::currentDateTime(); }

// --- ManualScheduler ---

ManualScheduler::ManualScheduler(QDateTime start) : m_start(std::move(start)) {}

Scheduler::TimerId ManualScheduler::schedule(qint64 delayMs, Task task, const QObject* context, bool repeating)
{
    const TimerId id = m_nextId++;
    Entry entry;
    entry.interval = std::max<qint64>(0, delayMs);
    entry.due = m_now + entry.interval;
    entry.repeating = repeating;
    entry.hasContext = context != nullptr;
    entry.context = context;
    entry.task = std::move(task);
    m_entries.emplace(id, std::move(entry));
    return id;
}

void ManualScheduler::cancel(TimerId id) { m_entries.erase(id); }

bool ManualScheduler::isScheduled(TimerId id) const { return m_entries.count(id) != 0; }

void ManualScheduler::runPosted()
{
    // Delivers queued calls only; other posted events, such as deferred deletions, stay in the
    // queue.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// A 100 ms repeating timer set at 0 and advanced by 250 fires with now() at 100 and 200, is next
// due at 300, and time ends at 250. A negative `ms` counts as 0.
void ManualScheduler::advance(qint64 ms)
{
    const qint64 target = m_now + std::max<qint64>(0, ms);
    // Posts already waiting run first, so timers they schedule can still fire within this advance.
    runPosted();
    for (;;) {
        // The earliest due entry; ids grow with scheduling order, so ties keep that order.
        auto next = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->second.due <= target && (next == m_entries.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_entries.end())
            break;
        // Time moves before the task runs, so what the task schedules counts from its due time: 50
        // ms asked for at 100 is due at 150, and fires in this same advance if the target reaches
        // it.
        m_now = std::max(m_now, next->second.due);
        const TimerId id = next->first;
        Entry& entry = next->second;
        if (entry.hasContext && entry.context.isNull()) {
            m_entries.erase(next);
            continue;
        }
        // The task is copied and the entry updated or erased before the call, since the task may
        // cancel its own timer and so destroy the entry.
        Task task = entry.task;
        if (entry.repeating)
            entry.due += std::max<qint64>(1, entry.interval); // a zero-interval repeat would never let time move
        else
            m_entries.erase(id);
        task();
        runPosted();
    }
    m_now = target;
}

// --- Timer ---

void Timer::start(qint64 intervalMs, Scheduler::Task task, bool repeating)
{
    stop();
    // Remembered because another scheduler may be installed by the time stop() runs, and the id
    // means something only to the one that issued it.
    m_scheduler = &Scheduler::current();
    m_id = m_scheduler->schedule(intervalMs, std::move(task), nullptr, repeating);
}

void Timer::stop()
{
    if (m_scheduler && m_id && Scheduler::isAlive(m_scheduler))
        m_scheduler->cancel(m_id);
    m_scheduler = nullptr;
    m_id = 0;
}

bool Timer::isActive() const
{
    // After a one-shot fires, m_id is still set, but the scheduler no longer knows it, so the
    // timer reads as inactive.
    return m_scheduler && m_id && Scheduler::isAlive(m_scheduler) && m_scheduler->isScheduled(m_id);
}

} // namespace platform
