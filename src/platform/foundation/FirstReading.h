#pragma once

#include <atomic>
#include <memory>

namespace platform {

// A value read once per process (a bundled data set's table) by whichever
// thread needs it first, with no thread waiting for another's reading: the
// start-up reads it on a thread of low priority, which a loaded machine can
// leave far behind a screen that opens meanwhile, and a static made by that
// thread would hold the screen until it ends. A screen that comes first reads
// it itself; the first reading done is kept for the process, a later one let go.
template <class T> class FirstReading
{
public:
    template <class Read> const T& get(Read read)
    {
        if (const T* kept = m_kept.load(std::memory_order_acquire))
            return *kept;
        auto made = std::make_unique<T>(read());
        const T* first = nullptr;
        if (m_kept.compare_exchange_strong(first, made.get(), std::memory_order_acq_rel))
            return *made.release(); // kept for the process
        return *first;
    }

private:
    std::atomic<const T*> m_kept{nullptr};
};

} // namespace platform
