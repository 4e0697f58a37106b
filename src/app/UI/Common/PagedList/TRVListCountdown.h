#pragma once

#include "Common/TRVIdIndex.h"
#include "Scheduler.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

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

    // The server's counts of a page's shipments, each entry's waybill and seconds
    // read by `waybillOf` and `secondsOf`: they replace what was counted. Starts
    // the ticking when it is not running and the page had any.
    // `pageIndex`, when given, is the index of the entries' waybills in their
    // order (TRVIdIndex::ofDistinct): a countdown holding nothing yet takes it
    // as its own instead of placing every waybill again.
    template <class Entries, class WaybillOf, class SecondsOf>
    void seed(const Entries& entries, WaybillOf waybillOf, SecondsOf secondsOf,
              std::optional<TRVIdIndex> pageIndex = std::nullopt)
    {
        if (entries.isEmpty())
            return;
        if (m_ids.isEmpty() && pageIndex && pageIndex->size() == entries.size()) {
            m_ids = std::move(*pageIndex);
            m_left.clear();
            m_left.reserve(size_t(entries.size()));
            for (const auto& entry : entries)
                m_left.push_back(qMax<qint64>(0, secondsOf(entry)));
            run();
            return;
        }
        expect(entries.size());
        for (const auto& entry : entries)
            set(waybillOf(entry), secondsOf(entry));
        run();
    }
    // The seconds left for the shipment; `otherwise` when it was never seeded.
    qint64 remaining(const QString& waybillID, qint64 otherwise = 0) const
    {
        const qsizetype at = m_ids.indexOf(waybillID);
        return at < 0 ? otherwise : m_left[size_t(at)];
    }
    bool isRunning() const { return m_timer.isActive(); }
    void stop() { m_timer.stop(); }
    // The ticking stops and every count is forgotten (the shipments were another member's).
    void clear()
    {
        m_timer.stop();
        m_ids.clear();
        m_left.clear();
    }
    // One second less for every shipment (none below 0), then `ticked`.
    void tick();

private:
    // Room for `count` more shipments; one shipment's count; the ticking started.
    void expect(qsizetype count);
    void set(const QString& waybillID, qint64 seconds);
    void run();

    // The waybills seeded, and the seconds left for each at its place among them.
    TRVIdIndex m_ids;
    std::vector<qint64> m_left;
    std::function<void()> m_ticked;
    platform::Timer m_timer;
};
