#pragma once

#include "Scheduler.h"

#include <QHash>
#include <QString>

#include <functional>

// The seconds left per shipment of a list, counted down once a second: each
// page seeds the counts of its own shipments (the server's count replaces
// what was counted, without an extra tick), the first seed with any count
// starts the ticking, and the ticking stops with the owner. Kept by waybill
// number, so that a reload in between never gives a row another row's time.
class TRVListCountdown
{
public:
    static constexpr int TickMs = 1000;

    // `ticked` runs after every tick, once the counts went down.
    explicit TRVListCountdown(std::function<void()> ticked = {}) : m_ticked(std::move(ticked)) {}
    TRVListCountdown(const TRVListCountdown&) = delete;
    TRVListCountdown& operator=(const TRVListCountdown&) = delete;

    // The server's counts of one page; starts the ticking when it is not running.
    void seed(const QHash<QString, qint64>& seconds);
    // The seconds left for the shipment; `otherwise` when it was never seeded.
    qint64 remaining(const QString& waybillID, qint64 otherwise = 0) const
    {
        return m_left.value(waybillID, otherwise);
    }
    bool isRunning() const { return m_timer.isActive(); }
    void stop() { m_timer.stop(); }
    // The ticking stops and every count is forgotten (the shipments were another member's).
    void clear()
    {
        m_timer.stop();
        m_left.clear();
    }
    // One second less for every shipment (none below 0), then `ticked`.
    void tick();

private:
    QHash<QString, qint64> m_left;
    std::function<void()> m_ticked;
    platform::Timer m_timer;
};
