#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace platform {

// Every delay and timer of the application goes through the current scheduler:
// Qt timers in the application, a manual clock in tests (see ManualScheduler),
// so that a 30 s throttle is tested in microseconds and no test sleeps.
//
// Main-queue posts are not timed: they always go through the main thread's
// event queue (thread-safe), and run when it next turns.
class Scheduler
{
public:
    using TimerId = quint64;
    using Task = std::function<void()>;

    Scheduler();
    virtual ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& current();
    // False once the scheduler has been destroyed (a timer may outlive a test's manual clock).
    static bool isAlive(const Scheduler* scheduler);
    // Installs a scheduler (not owned); nullptr restores the Qt-backed one.
    static void install(Scheduler* scheduler);

    // Runs `task` on the main thread at the next turn of its event loop. With a
    // context, the task is dropped when the context is destroyed first.
    static void post(Task task, const QObject* context = nullptr);

    // Runs `task` after `delayMs` (and every `delayMs` when repeating) until cancelled.
    // With a context, the timer ends when the context is destroyed.
    virtual TimerId schedule(qint64 delayMs, Task task, const QObject* context = nullptr, bool repeating = false) = 0;
    virtual void cancel(TimerId id) = 0;
    virtual bool isScheduled(TimerId id) const = 0;

    // Monotonic milliseconds since an arbitrary start.
    virtual qint64 now() const = 0;
    // The wall clock, in local time.
    virtual QDateTime currentDateTime() const = 0;
};

// Convenience: the current scheduler's one-shot delay.
inline Scheduler::TimerId after(qint64 delayMs, Scheduler::Task task, const QObject* context = nullptr)
{
    return Scheduler::current().schedule(delayMs, std::move(task), context, false);
}

// The application's scheduler, backed by QTimer on the main thread.
class QtScheduler final : public Scheduler
{
public:
    QtScheduler();
    ~QtScheduler() override;

    TimerId schedule(qint64 delayMs, Task task, const QObject* context, bool repeating) override;
    void cancel(TimerId id) override;
    bool isScheduled(TimerId id) const override;
    qint64 now() const override;
    QDateTime currentDateTime() const override;

private:
    std::map<TimerId, QTimer*> m_timers;
    TimerId m_nextId = 1;
};

// A scheduler whose time moves only when a test advances it.
class ManualScheduler final : public Scheduler
{
public:
    explicit ManualScheduler(QDateTime start = QDateTime(QDate(2026, 12, 12), QTime(9, 0)));

    TimerId schedule(qint64 delayMs, Task task, const QObject* context, bool repeating) override;
    void cancel(TimerId id) override;
    bool isScheduled(TimerId id) const override;
    qint64 now() const override { return m_now; }
    QDateTime currentDateTime() const override { return m_start.addMSecs(m_now); }

    // Moves time forward, firing due timers in time order (ties in the order
    // they were scheduled) and running main-queue posts after each.
    void advance(qint64 ms);
    // Runs main-queue posts and timers due now, without moving time.
    void settle() { advance(0); }
    int pendingCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        qint64 due = 0;
        qint64 interval = 0;
        bool repeating = false;
        bool hasContext = false;
        QPointer<const QObject> context;
        Task task;
    };
    static void runPosted();

    QDateTime m_start;
    qint64 m_now = 0;
    std::map<TimerId, Entry> m_entries;
    TimerId m_nextId = 1;
};

// Installs a manual scheduler for the lifetime of the guard.
class ScopedManualScheduler
{
public:
    ScopedManualScheduler() { Scheduler::install(&m_scheduler); }
    ~ScopedManualScheduler() { Scheduler::install(nullptr); }
    ManualScheduler& operator*() { return m_scheduler; }
    ManualScheduler* operator->() { return &m_scheduler; }

private:
    ManualScheduler m_scheduler;
};

// A restartable timer on the current scheduler; stops when destroyed.
class Timer
{
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(qint64 intervalMs, Scheduler::Task task, bool repeating = false);
    void stop();
    bool isActive() const;

private:
    Scheduler* m_scheduler = nullptr;
    Scheduler::TimerId m_id = 0;
};

} // namespace platform
